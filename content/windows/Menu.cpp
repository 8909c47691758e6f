// The maths menu with its first-time welcome, and the popup for a child who has done every level.
#include "facts/module_Math/MapPages.h"
#include "kit/Kit.h"
#include "windows/MapPage.h"

namespace kit::menu {
namespace {

constexpr double topRow = 58;
// Both the button and the hand that points at it are placed from this rectangle, so they move
// together.
constexpr Rect taskKey{990, 592, 262, 108};

const std::string welcome = "小朋友，你好！我是豆豆。\n点一点“今日任务”，\n和我一起去闯关吧！";

/// What the map hides, unless it could not be built.
void addMissingMapNote(Component& menu) {
  constexpr Rect note{500, 220, 520, 140};
  menu.add(livingMascot(Mood::Thinking), {420, 530});
  menu.add(bubble(note, {500, 410}));
  menu.add(Text("地图还没有出来。\n点“今日任务”再试一次吧！", note, 34, colors::ink).wrapping());
}

// Nests a button in a frame and an image in the button. The image is drawn in by 8 at the edge and
// rounded by half the diameter, so the sun-coloured disc shows as a ring around it.
Component avatar() {
  constexpr double diameter = 96;
  Component frame(Rect::around({180, topRow}, {diameter, diameter}));
  Component head = Component::button(frame.bounds());
  head.add(disc(diameter, colors::sun), head.bounds().centre());
  head.add("HeadSculpture", Component::image(head.bounds().grown(-8), Fit::Fill, {}, diameter / 2));
  frame.add("head", head);
  return frame;
}

void addTopBar(Component& menu) {
  const auto atLeft = [](Element& element) { element.anchored(Anchor::Start, Anchor::Start); };
  constexpr Rect score{190, 26, 250, 62};
  atLeft(menu.add("Btn_Back", widgets::roundButton({62, topRow}, Glyph::Back, colors::orange, 96)));
  atLeft(menu.add(panel(score, colors::cream, score.height / 2)
                      .add(picture("star", 42), {262, score.centre().y})));
  // The text starts as a placeholder, in a box that has to hold the longest value, 101/101.
  atLeft(menu.add(
      "TextSchedule",
      Text("-/101", {286, score.y, 140, score.height}, 32, colors::ink).mustFit("101/101")));
  atLeft(menu.add("Com_Head", avatar()));

  constexpr double diameter = 86;
  // Fills the row from right to left: the centres are at x 1218, 1114, 1010 and 906.
  Point at{1218, topRow};
  for (const auto& [name, icon] : {std::pair{"Btn_Setting", "gear"},
                                   {"Btn_Load", "mobile-phone-with-arrow"},
                                   {"Btn_achieve", "trophy"},
                                   {"Btn_Examination", "memo"}}) {
    const Art face = disc(diameter, colors::cream, picture(icon, 54));
    menu.add(name, widgets::artButton(Rect::around(at, {diameter, diameter}), face))
        .anchored(Anchor::End, Anchor::Start);
    at.x -= 104;
  }
}

void addModuleKeys(Component& menu) {
  struct Key {
    const char* name;
    const char* label;
    Color color;
    const char* picture;
  };
  // A step of 238 leaves 16 between keys of 222. The fourth starts at 742 and ends at 964, just
  // short of `taskKey` at 990, and both share the lower edge at 700.
  Rect box{28, 604, 222, 96};
  for (const Key& key : {Key{"Btn_MyCourse", "我的课程", colors::blue, "books"},
                         {"Brn_CountExercises", "计算练习", colors::green, "abacus"},
                         {"Brn_LogicalExercises", "逻辑训练", colors::purple, "puzzle-piece"},
                         {"Btn_Park", "游戏乐园", colors::red, "circus-tent"}}) {
    menu.add(key.name, widgets::labelButton(box, key.label, key.color, key.picture))
        .anchored(Anchor::Centre, Anchor::End);
    box.x += 238;
  }
}

void addWelcome(Component& menu) {
  // The welcome is three separate parts, veil, greeting and hand, which start hidden and go in
  // from back to front.
  menu.add("Com_0", Component::graph(windowFrame, Color{0x2B2118, 0.6})).stretched().hidden();

  constexpr Rect words{470, 150, 560, 220};
  Component greeting(windowFrame);
  greeting.add(livingMascot(Mood::Pointing, 300), {340, 560});
  greeting.add(bubble(words, {460, 420}));
  greeting.add(Text(welcome, words, 38, colors::ink).wrapping(10));
  menu.add("Com_1", greeting).passive().hidden();

  Timeline hand(24);
  hand.add(picture("backhand-index-pointing-down", 120)).hop(1, 26, 22);
  // The hand's box ends 6 above the key: its centre is at 592 - 66 = 526 and it is 120 high. It
  // has the key's anchors too, or the two could drift apart in a window of another shape.
  Component pointer(Rect::around({taskKey.centre().x, taskKey.y - 66}, {120, 120}));
  pointer.add(hand, pointer.bounds().centre());
  menu.add("Com_2", pointer).anchored(Anchor::Centre, Anchor::End).passive().hidden();
}

Component menuWindow() {
  Component menu = widgets::screen(backdrop(Backdrop::Meadow));
  // The note goes in before the map, so that a filled list covers it.
  addMissingMapNote(menu);
  menu.add("List_Map", Component::list(windowFrame, Layout::Pages)).stretched();
  addTopBar(menu);
  addModuleKeys(menu);
  addWelcome(menu);
  // Above the welcome's veil: it is the one thing there that the child is asked to press.
  menu.add("Btn_task", widgets::labelButton(taskKey, "今日任务", colors::orange))
      .anchored(Anchor::Centre, Anchor::End);
  return menu;
}

Art medal() {
  Art art;
  // One ribbon drawn twice; a horizontal scale of -1 mirrors it for the left side.
  for (const double side : {-1, 1}) {
    art.add(Art().path("M-10 0H56L96 150L54 134L28 168Z", side < 0 ? colors::red : colors::blue),
            Pose{{}, side, 1});
  }
  Art disc;
  // Eighteen small circles, one every 20 degrees, give the scalloped rim. The large circle then
  // covers their inner parts.
  for (int degrees = 0; degrees < 360; degrees += 20) {
    disc.add(Art().circle({0, -106}, 22, 0xF5A623), Pose{.rotation = 1.0 * degrees});
  }
  disc.circle({}, 110, 0xF5A623).circle({}, 98, Style(colors::sun).outlined(0xFFE9A8, 7));
  disc.add(picture("crown", 84).silhouette(colors::white), {0, -50});
  disc.text(concat(app::module_Math::mapPages.back().lastLevel), {0, 24}, 78, 0xB9650F, Face::Bold);
  // Added last, the disc hides the ribbons' upper ends. Moved up by 40, its rim reaches y -168 and
  // the ribbons reach 168, so the medal sits centred in its picture of 350.
  return art.add(disc, {0, -40});
}

Component taskOverWindow() {
  constexpr Rect card{270, 110, 740, 530};
  Component window = widgets::dialog(card, "全部通关");
  window.add(picture("party-popper", 130), {card.x + 120, 330});
  window.add(picture("party-popper", 130).mirrored(), {card.right() - 120, 330});
  window.add("Price_Img", Component::image(Rect::around({640, 345}, {350, 350}), Fit::Inside));
  window.add("Text", Text("", {card.x + 70, 530, card.width - 140, 80}, 36, colors::ink));
  window.add(livingMascot(Mood::Cheering, 210), {card.x - 30, card.bottom() + 30});
  window.add("Btn_Close", widgets::closeButton(card));
  return window;
}

const Recipe menu("windows/Menu", [](Site& site) {
  Package package("menu", menuWindow());
  // `mapPage` counts from 0 and the names from 1, so page 0 becomes ThroughtestingUI1.
  for (int page = 0; page < std::ssize(app::module_Math::mapPages); ++page) {
    package.add(concat("ThroughtestingUI", page + 1), mapPage(page));
  }
  site.package("menu(3.3).zip", package);
  site.speech(uiRoot + "/Titel.mp3", replaceAll(welcome, "\n", ""));

  site.package("TaskOverUI.zip", {"TaskOverUI", taskOverWindow()});
  site.picture(libraryRoot + "/1.png", medal(), Rect::around({}, {350, 350}), 1.5);
});

}  // namespace
}  // namespace kit::menu
