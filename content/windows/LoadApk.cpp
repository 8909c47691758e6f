// Getting the application: the download page with the store's picture, and the version file.
#include "facts/Version.h"
#include "kit/Kit.h"

namespace kit {
namespace {

// The frame of the drawn picture and also the size of the image on the page, so the picture fills
// its place without empty strips.
constexpr Rect poster{0, 0, 860, 440};

// Drawn around the origin, as `tablet` places it by its centre. The mascot's foot is at 62, inside
// the icon's lower edge at 75.
Art appIcon() {
  return Art()
      .rect(Rect::around({}, {150, 150}), gradient(0x8FD6FF, 0xBDE8A4), 36)
      .add(mascot(Mood::Cheering, 124), {0, 62});
}

Art tablet() {
  constexpr Rect frame = Rect::around({}, {270, 380});
  return Art()
      .rect(frame, colors::ink, 34)
      .rect(frame.grown(-14), colors::white, 22)
      .add(appIcon(), {0, -66})
      .text("数学小阶梯", {0, 46}, 34, colors::ink, Face::Bold)
      .add(labelledKey("安装", {170, 64}, colors::green), {0, 120});
}

// The tablet takes the left, 45 to 315, and the three steps the right from 350 on. A pitch of 124
// leaves 28 between boxes 96 high, and the last one ends at 388 of 440. A fourth would not fit.
Art storePicture() {
  constexpr Rect firstStep{350, 44, 476, 96};
  constexpr double stepPitch = 124;
  const std::pair<const char*, Color> steps[] = {{"打开手机或平板的应用商店", colors::blue},
                                                 {"搜索“数学小阶梯”", colors::purple},
                                                 {"安装后用同一个账号登录", colors::green}};
  Art art = Art().rect(poster, gradient(0xBFE6FF, 0xDFF4D0), 28).add(tablet(), {180, 220});
  int number = 0;
  for (const auto& [sentence, color] : steps) {
    // The number grows as it is used: the first box is moved by 0 steps, and its badge, drawn
    // afterwards, already shows 1. The badge must therefore stay below this line.
    const Rect box = firstStep.moved({0, number++ * stepPitch});
    const Point badge{box.x + 50, box.centre().y};
    art.add(panel(box, colors::white, box.height / 2))
        .circle(badge, 32, color)
        .text(concat(number), badge, 40, colors::white, Face::Bold)
        .text(sentence, badge + Point{46, 0}, 29, colors::ink, Face::Plain, Align::Left);
  }
  return art;
}

const Recipe download("windows/LoadApk", [](Site& site) {
  constexpr Rect card{170, 104, 940, 544};
  Component view = widgets::dialog(card, "下载到其他设备", colors::blue);
  // The page holds only the empty place "Img"; the picture itself is written to a path of its own
  // below. At 860 by 440 the place spans 170 to 610 of a card that runs from 104 to 648.
  view.add("Img", Component::image(Rect::around(card.centre() + Point{0, 14}, poster.size()),
                                   Fit::Inside));
  view.add("Btn_Close", widgets::closeButton(card));
  site.package("LoadApk2.zip", Package("LoadApk", view));
  site.picture("lib/LoadApk/mi.png", storePicture(), poster, 1.5);

  // This build is the newest, so there is no package to point to.
  const std::string version = app::applicationVersion;
  // Both entries come from the one constant, so they cannot drift apart when the version changes.
  const Attributes entry = Attributes().text("ver", version).text("minVer", version);
  site.file("ver.xml", Attributes().element("versions", entry.element("qb")));
});

}  // namespace
}  // namespace kit
