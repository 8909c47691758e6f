// The city partners' hub, and the introduction with its eight pictures.
#include "kit/Kit.h"

namespace kit {
namespace {

// The slides are drawn at this size and the list's items take it too, so a picture has the same
// proportions as its item.
constexpr Rect slideFrame{0, 0, 960, 540};

struct Slide {
  const char* title;
  const char* pictureName;
  Color color;
  std::array<const char*, 3> points;
};

// The order here decides the slide numbers and the file names. The footer takes its total from the
// array, so a new entry changes the footer on all the pictures.
constexpr Slide slides[] = {
    {"认识数学小阶梯",
     "ladder",
     colors::orange,
     {"给三到九岁孩子的数学应用", "从数数开始，一关一关往上走", "豆豆一路陪着孩子学"}},
    {"每一关怎样学",
     "clapper-board",
     colors::blue,
     {"先看动画，认识新知识", "再听黑板前的讲解", "最后动手做练习"}},
    {"不识字也能学",
     "speaker-high-volume",
     colors::green,
     {"题目会读给孩子听", "看图就能作答", "答错了，豆豆会鼓励再试"}},
    {"把计算练扎实",
     "abacus",
     colors::purple,
     {"口算和竖式，分类练习", "加减乘除口诀，点一点就读", "练习卷可以打印"}},
    {"在游戏里动脑筋",
     "puzzle-piece",
     colors::orange,
     {"游戏乐园里练计算", "逻辑游戏里找规律", "难度可以自己选"}},
    {"看得见的进步",
     "trophy",
     colors::blue,
     {"地图上标着学到了哪一关", "过关可以得到奖励", "下次登录就能接着学"}},
    {"城市合伙人",
     "handshake",
     colors::green,
     {"您关心孩子的数学启蒙", "您熟悉自己所在的城市", "您愿意把它介绍给更多家庭"}},
    {"怎样申请",
     "memo",
     colors::purple,
     {"返回上一页，点“我要加盟”", "填写姓名、电话和地区", "输入短信验证码，提交申请"}},
};

// Paints from back to front: ground, heading band, emblem, footer, then a white panel for each
// point.
Art slidePicture(const Slide& slide, int number) {
  constexpr Point emblem{200, 300};
  constexpr Rect firstPoint{390, 160, 530, 84};
  Art art;
  art.rect(slideFrame, colors::cream)
      .rect({0, 0, slideFrame.width, 110}, slide.color)
      .text(slide.title, {slideFrame.centre().x, 55}, 48, colors::white, Face::Bold)
      .circle(emblem, 145, slide.color.lighter(0.75))
      .add(picture(slide.pictureName, 200), emblem)
      .text(concat(number, " / ", std::size(slides)), {slideFrame.centre().x, 502}, 26,
            colors::ink);
  // The three panels start at y 160, 264 and 368 and end at 452, which keeps them clear of the
  // footer centred at 502. A fourth would run over it.
  Rect box = firstPoint;
  for (const char* point : slide.points) {
    const Point bullet{box.x + 40, box.centre().y};
    art.add(panel(box, colors::white, 24))
        .circle(bullet, 11, slide.color)
        .text(point, bullet + Point{28, 0}, 32, colors::ink, Face::Plain, Align::Left);
    box = box.moved({0, 104});
  }
  return art;
}

// The frame that the hub and the introduction share; they add their own content on top of it.
Component page(const std::string& title) {
  constexpr Rect ribbon{440, 26, 400, 76};
  Component view = widgets::screen(backdrop(Backdrop::Meadow));
  view.add(panel(ribbon, colors::purple, ribbon.height / 2));
  view.add(Text(title, ribbon, 40, colors::white));
  view.add("Btn_Back", widgets::roundButton({80, 64}, Glyph::Back, colors::orange));
  return view;
}

// The card is laid out around the origin, so the emblem and the label are placed from its centre,
// and then moved to `x`. The label only looks like a key: it is part of the drawing, and the whole
// card is the button.
Component entry(double x, const std::string& label, const std::string& pictureName, Color color) {
  constexpr Rect card = Rect::around({}, {380, 440});
  constexpr Point emblem{0, -56};
  return widgets::artButton(card.moved({x, 390}),
                            Art()
                                .add(panel(card))
                                .circle(emblem, 130, color.lighter(0.75))
                                .add(picture(pictureName, 180), emblem)
                                .add(labelledKey(label, {300, 88}, color), {0, 150}));
}

Component hub() {
  Component view = page("城市合伙人");
  // Cards of 380 centred at 420 and 860 leave a gap of 60.
  view.add("Btn_JoiningIntroduction", entry(420, "加盟介绍", "open-book", colors::blue));
  view.add("Btn_WantJoining", entry(860, "我要加盟", "handshake", colors::orange));
  view.add(livingMascot(Mood::Pointing, 220), {120, 660}).passive();
  return view;
}

Component introduction() {
  constexpr Rect box = slideFrame.moved({160, 136});
  // A pattern for the list's entries: one image, still empty, the size of a slide.
  Component item = Component(slideFrame).solid();
  item.add("Loader_Img", Component::image(slideFrame, Fit::Fill, {}, 24));
  Component view = page("加盟介绍");
  view.add(panel(box.grown(10), colors::white));
  view.add("List_Panel", Component::list(box, Layout::Pages, {}, item));
  const double middle = box.centre().y;
  view.add("Btn_Last", widgets::roundButton({box.x - 80, middle}, Glyph::Previous, colors::blue));
  view.add("Btn_Next", widgets::roundButton({box.right() + 80, middle}, Glyph::Next, colors::blue));
  return view;
}

const Recipe partner("windows/Partner", [](Site& site) {
  site.package("CityPartner.zip", Package("CityPartner", hub()));
  site.package("JoiningIntroduction.zip", Package("JoiningIntroduction", introduction()));
  // Counted up before use, so the first file is 1p.jpg and its footer begins with 1.
  int number = 0;
  for (const Slide& slide : slides) {
    ++number;
    site.picture(concat("LoadApk/JoiningIntroduction/", number, "p.jpg"),
                 slidePicture(slide, number), slideFrame, 1.5);
  }
});

}  // namespace
}  // namespace kit
