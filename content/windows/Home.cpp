// The home page, with its music and the picture that is shared.
#include "kit/Kit.h"

namespace kit {
namespace {

// The three cards below share their upper edge and height and stand 40 apart: 60 to 400, 440 to
// 840 and 880 to 1220. Moving one means moving its neighbours, while the button under each follows
// by itself.
constexpr Rect noticeBar{170, 28, 960, 72};
constexpr Rect profileCard{60, 136, 340, 420};
constexpr Rect mathsCard{440, 136, 400, 420};
constexpr Rect shareCard{880, 136, 340, 420};
// In the shared picture's own coordinates, not the page's.
constexpr Rect shareFrame{0, 0, 300, 300};

// The origin is the middle of the foot: the steps span -135 to 135 and rise from y 0 to heights of
// 50, 86 and 122.
Art ladder() {
  const Color steps[] = {colors::blue, colors::green, colors::orange};
  Art art;
  for (int step = 0; step < 3; ++step) {
    const double height = 50 + 36 * step;
    const Rect box{-135 + 90 * step, -height, 90, height};
    art.rect(box, steps[step], 12)
        .text(concat(step + 1), {box.centre().x, box.y + 26}, 38, colors::white, Face::Bold);
  }
  // 86 is the height of the middle step, 50 + 36, so the mascot stands on it. It has to change
  // along with the formula above.
  return art.add(mascot(Mood::Cheering, 150), {0, -86});
}

Art sharePicture() {
  // The ladder reaches from 15 to 285 of the 300, with its foot 28 above the lower edge.
  return Art().rect(shareFrame, gradient(0x8FD6FF, 0xDFF4D0)).add(ladder(), {150, 272});
}

void addNotice(Component& page) {
  // Begins right of the loudspeaker and ends 36 before the bar does, clear of its round end: 254
  // to 1094.
  const Rect window{noticeBar.x + 84, noticeBar.y, noticeBar.width - 120, noticeBar.height};
  page.add(panel(noticeBar, colors::cream, noticeBar.height / 2));
  page.add(picture("loudspeaker", 48), {noticeBar.x + 46, noticeBar.centre().y});
  Timeline strip = Timeline().mask({{}, window.size()});
  // The mask has the window's size, so whatever part of the text passes its ends is cut off
  // instead of running over the loudspeaker.
  strip.add("Text_Notice",
            Text("欢迎来到数学小阶梯！", {0, 16, window.width, 40}, 28, colors::ink).fittingText());
  Component notice(window);
  // The same cream as the bar, so this graph does not stand out from it.
  notice.add("Graph_Mask", Component::graph(notice.bounds(), colors::cream));
  notice.add(strip);
  page.add("Com_Notice", notice).passive();
}

void addProfile(Component& page) {
  // The middle of the card's upper edge. What follows on the card is placed from here, so the
  // contents move with `profileCard`.
  const Point top{profileCard.centre().x, profileCard.y};
  page.add(panel(profileCard));
  Component head = Component::button(Rect::around(top + Point{0, 140}, {220, 220}));
  head.add(Art().circle({}, 110, colors::sun), head.bounds().centre());
  // Taking 8 off each side leaves 204, and 102 is half of that, which makes the picture round and
  // leaves a ring of the yellow disc around it.
  head.add("Loader_Head", Component::image(head.bounds().grown(-8), Fit::Fill, {}, 102));
  // Measured from the head button's own corner, not the page's, which puts the camera at the lower
  // right of the circle.
  head.add(disc(60, colors::blue, picture("camera", 38)), {188, 188});
  page.add("Btn_Head", head);
  page.add("UserName", Text("小朋友", Rect::around(top + Point{0, 296}, {300, 56}), 38, colors::ink,
                            Face::Bold));
  const Point facts = top + Point{0, 364};
  page.controller("sex", 1);
  // Boy and girl take the same spot, and the controller's page decides which one shows: 0 the boy,
  // 1 the girl.
  page.add(picture("boy", 60), facts - Point{66, 0}).onPages("sex", {0});
  page.add(picture("girl", 60), facts - Point{66, 0}).onPages("sex", {1});
  // The box of the number ends at 40 from `facts`, where that of the unit begins, and the picture
  // ends at -36, so the three sit in a line without overlapping.
  page.add("age", Text("1", Rect::around(facts + Point{8, 0}, {64, 56}), 40, colors::ink));
  page.add(Text("岁", Rect::around(facts + Point{64, 0}, {48, 56}), 32, colors::ink));
}

Component mathsButton() {
  // The art is drawn around the button's centre, so the card is laid about the origin here: -200
  // to 200 across and -210 to 210 down. Page coordinates would shift it.
  const Rect card = Rect::around({}, mathsCard.size());
  return widgets::artButton(
      mathsCard,
      Art()
          .add(panel(card))
          .rect({card.x + 16, card.y + 16, card.width - 32, 282}, gradient(0x8FD6FF, 0xDFF4D0), 24)
          .add(ladder(), {0, card.y + 282})
          .add(labelledKey("学数学", {300, 88}, colors::orange, "rocket"),
               {0, card.bottom() - 62}));
}

void addShareCard(Component& page) {
  const Point top{shareCard.centre().x, shareCard.y};
  page.add(panel(shareCard));
  page.add("Load_share",
           Component::image(Rect::around(top + Point{0, 118}, {196, 196}), Fit::Fill, {}, 24));
  page.add("Text_Introduce",
           Text("", Rect::around(top + Point{0, 268}, {300, 84}), 24, colors::ink).wrapping());
  // Keys 148 wide at -80 and 80 leave 12 between them and 16 to each edge of the card.
  const auto key = [&](double x) { return Rect::around(top + Point{x, 360}, {148, 76}); };
  page.add("Btn_Friend", widgets::labelButton(key(-80), "发好友", colors::green));
  page.add("Btn_FriendCirle", widgets::labelButton(key(80), "朋友圈", colors::green));
}

Component homePage() {
  Component page = widgets::screen(backdrop(Backdrop::Meadow));
  page.add("Btn_Back", widgets::roundButton({80, 64}, Glyph::Back, colors::orange));
  addNotice(page);
  const Point version{noticeBar.right() + 70, noticeBar.centre().y};
  page.add(panel(Rect::around(version, {92, 64}), colors::cream, 20));
  page.add(Text("版本", Rect::around(version - Point{0, 14}, {80, 28}), 18, colors::ink));
  page.add("txtVer", Text("", Rect::around(version + Point{0, 13}, {80, 32}), 22, colors::ink));
  addProfile(page);
  page.add("Btn_HandWork", mathsButton());
  addShareCard(page);
  // Takes only the middle of a card, so the three buttons share one line, 596 to 684, below the
  // cards' lower edge at 556.
  const auto under = [](Rect card) { return Rect::around({card.centre().x, 640}, {300, 88}); };
  page.add("Btn_Setting", widgets::labelButton(under(profileCard), "设置", colors::blue, "gear"));
  page.add("Btn_Load",
           widgets::labelButton(under(mathsCard), "下载应用", colors::blue, "mobile-phone"));
  page.add("Btn_CityPartner",
           widgets::labelButton(under(shareCard), "城市合伙人", colors::purple, "handshake"));
  return page;
}

const Recipe home("windows/Home", [](Site& site) {
  site.package("MainUI2.2.zip", Package("MainUI", homePage()));
  site.picture(uiRoot + "/share.png", sharePicture(), shareFrame, 1.5);
  // Eight bars go with eight chords, and the lengths in each bar add up to four. A bar added to
  // the tune needs a chord as well.
  site.sound(uiRoot + "/bg.mp3",
             music({88, Instrument::Flute,
                    "E5 G5 C6:2 | A5 G5 E5:2 | F5 A5 C6 A5 | G5:3 - | E5 G5 C6 G5 | A5 C6 A5 F5 | "
                    "G5 F5 D5 B4 | C5:3 -",
                    "C Am F G C F G C", false}));
});

}  // namespace
}  // namespace kit
