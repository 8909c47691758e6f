// The panels before and during play: start, help, difficulty and pause.
#include "games/Games.h"

namespace kit::games {
namespace {

// The last component is the alpha, so the board stays visible at half strength under an open
// panel.
constexpr Color dusk{0x2B2118, 0.5};

/// The board without the corner in which the music button stands.
std::vector<Rect> allButHorn() {
  // The corner spans 1140 to 1260 across and 12 to 132 down. The first rectangle covers everything
  // to its left over the full height, the second what lies below it. The strips above and to the
  // right of the corner stay free as well.
  const Rect corner = Rect::around(hornPlace, {120, 120});
  return {{0, 0, corner.x, board.height},
          {corner.x, corner.bottom(), board.width - corner.x, board.height - corner.bottom()}};
}

// The two arcs run against the direction of the outer rectangle, so the windings cancel within the
// circle and it stays unpainted. The arc commands repeat the radius as the literal 47, so a new
// radius has to be changed there too.
Art veil() {
  constexpr double radius = 47;
  const std::string hole = concat("M", hornPlace.x - radius, ' ', hornPlace.y, "a47 47 0 1 0 ",
                                  2 * radius, " 0a47 47 0 1 0 ", -2 * radius, " 0Z");
  return Art().path("M0 0H1280V800H0Z" + hole, dusk);
}

struct Difficulty {
  std::string signs;
  std::string label;
  Color color;
};

// A key that is not in the table makes `at` throw, so a misspelt difficulty in a game's rules
// cannot pass unnoticed. The reference stays valid because the map is static.
const Difficulty& difficultyNamed(const std::string& name) {
  static const std::map<std::string, Difficulty> difficulties = {
      {"jia", {"+", "加法", colors::green}},      {"jian", {"−", "减法", colors::blue}},
      {"jiajian", {"+ −", "加减混合", 0x35B8B0}}, {"cheng", {"×", "乘法", colors::orange}},
      {"chu", {"÷", "除法", colors::purple}},     {"chengchu", {"× ÷", "乘除混合", colors::red}},
  };
  return difficulties.at(name);
}

// The rise of 16 and the fall of 16 cancel out, so the loop closes without a jump.
Timeline bobbing(const Art& art) {
  Timeline clip(50);
  clip.add(art).moveBy(1, 25, {0, -16}).moveBy(25, 50, {0, 16});
  return clip;
}

}  // namespace

// Dimming and blocking are separate layers: the veil is seen but passive, while the rectangles of
// allButHorn() are invisible at alpha 0 and catch the presses. Callers add their controls to the
// returned clip, which puts them above these layers.
Timeline panelCard(Rect card, const std::string& title, Color color) {
  constexpr double titleSize = 46;
  Timeline clip;
  clip.add(veil()).passive();
  for (const Rect& part : allButHorn()) {
    clip.add(Art().rect(part, colors::ink)).faded(0);
  }
  // The ribbon grows with the title, with 75 to spare on each side, and is centred on the card's
  // upper edge, so 44 of its 88 stand above the card.
  const double width = measureText(title, {.size = titleSize}).width + 150;
  const Rect ribbon = Rect::around({card.centre().x, card.y}, {width, 88});
  clip.add(panel(card, colors::cream, 44).add(panel(ribbon, color, ribbon.height / 2)));
  clip.add(Text(title, ribbon, titleSize, colors::white, Face::Bold));
  return clip;
}

// The clip runs once while the title and the invitation are spoken, and rests on the frame where
// the narration ends. That frame also sets the clip's length.
Timeline startPanel(int game, const Rules& rules) {
  constexpr Rect card{250, 130, 780, 580};
  constexpr Point emblem{455, 315};
  constexpr Size smallKey{226, 92};
  const Identity& identity = identityOf(game);
  Timeline clip = panelCard(card, identity.title, identity.color);
  clip.add(Art().circle({}, 122, identity.color.lighter(0.75)), emblem);
  clip.add(bobbing(picture(identity.picture, 180)), emblem + Point{0, 8});
  clip.add(Text(shown(rules.invitation), {610, 210, 410, 210}, 36, colors::ink)
               .aligned(Align::Left)
               .wrapping(12));
  clip.add("play_btn", labelButton("开始游戏", {400, 116}, colors::green, "play-button"),
           {640, 508});

  std::vector<std::pair<std::string, Timeline>> keys = {
      {"help_btn", labelButton("怎么玩", smallKey, colors::blue, "light-bulb")},
      {"ph_btn", labelButton("排行榜", smallKey, colors::orange, "trophy")}};
  // The difficulty key goes between help and ranking, and only for a game that has difficulties,
  // which spares other games a button without a panel.
  if (!rules.difficulties.empty()) {
    keys.emplace(keys.begin() + 1, "ndxz_btn",
                 labelButton("选难度", smallKey, colors::purple, "abacus"));
  }
  constexpr double pitch = 244;
  // The row is centred for either number of keys: two stand at 518 and 762, three at 396, 640 and
  // 884.
  double x = card.centre().x - (keys.size() - 1) * pitch / 2;
  for (const auto& [name, key] : keys) {
    Child& child = clip.add(name, key, {x, 636}).onClick(Step::stop());
    // The help panel is reached as a sibling named help_mc. Playing it from frame 2 gets past the
    // stop that helpPanel() puts on frame 1.
    if (name == "help_btn") {
      child.onClick(Step::playFrom(2, "../help_mc"));
    }
    x += pitch;
  }
  addLeaveButton(clip, "return_btn");

  const int end = clip.narrate(
      8, voice(concat("game", game, "/start"), identity.title + "。" + rules.invitation));
  return clip.setFrames(end).stopOn(end);
}

// The steps are spoken one after another: each narration returns the frame on which it ends, and
// the next begins half a second later. The clip rests on frame 1 until it is played, so the first
// narration has to start after that frame.
Timeline helpPanel(int game, const Rules& rules) {
  constexpr Rect card{130, 150, 1020, 590};
  constexpr Size tile{304, 390};
  constexpr double pitch = 324;
  const Color color = identityOf(game).color;
  Timeline clip = panelCard(card, "怎么玩", color);
  int frame = 6;
  for (int index = 0; const HelpStep& step : rules.help) {
    // Three steps stand at -324, 0 and 324 from the card's middle and take up 952 of its 1020
    // width, so a fourth would overrun the card. This line needs the index from zero; the
    // narration below raises it, so that recordings and number discs count from one.
    const double offset = (index - (rules.help.size() - 1) / 2.0) * pitch;
    const Rect box = Rect::around({card.centre().x + offset, 410}, tile);
    const int end =
        clip.narrate(frame, voice(concat("game", game, "/help", ++index), step.sentence));
    clip.add(Art().rect(box, Style(colors::white).outlined(colors::sand, 3), 28));
    // The coloured outline lies over the sand one only while this step is being spoken, and so
    // leads the eye from tile to tile.
    clip.add(Art().rect(box, stroke(color, 8), 28)).during(frame, end);
    clip.add(disc(52, color, Art().text(concat(index), {}, 30, colors::white, Face::Bold)),
             box.origin() + Point{36, 36});
    clip.add(step.picture.fitted({250, 150}), {box.centre().x, box.y + 140}).pulse(frame, 1.1, 20);
    clip.add(
        Text(shown(step.sentence), {box.x + 10, box.y + 236, box.width - 20, 140}, 30, colors::ink)
            .wrapping(4));
    frame = end + framesIn(0.5);
  }
  clip.add("play_btn", labelButton("开始游戏", {340, 100}, colors::green, "play-button"),
           {640, 674});
  addLeaveButton(clip, "return_btn");
  return clip.setFrames(frame).stopOn(1).stopOn(frame);
}

// Needs at least one difficulty: with none, `columns` would be 0 and the row count would divide by
// it. The card grows with the grid, so it fits one key as well as two full rows.
Timeline difficultyPanel(int game, const Rules& rules) {
  constexpr Size key{230, 200};
  constexpr Point pitch{256, 224};
  const int count = static_cast<int>(rules.difficulties.size());
  const int columns = std::min(count, 3);
  // Rounds up: four difficulties in three columns give (4 + 2) / 3 = 2 rows.
  const int rows = (count + columns - 1) / columns;
  const Rect card = Rect::around({640, 420}, {columns * pitch.x + 90, rows * pitch.y + 120});
  Timeline clip = panelCard(card, "选难度", identityOf(game).color);
  for (int index = 0; index < count; ++index) {
    const auto& [signs, label, color] = difficultyNamed(rules.difficulties[index]);
    const Art face = keyFace(key, color)
                         .text(signs, {0, -30}, 104, colors::white, Face::Bold)
                         .text(label, {0, 50}, 38, colors::white);
    // Measured from the card's middle: with six keys the columns lie at -256, 0 and 256, the rows
    // at -92 and 132. The extra 20 makes room for the ribbon. A last row that is not full is
    // filled from the left.
    const Point cell{(index % columns - (columns - 1) / 2.0) * pitch.x,
                     (index / columns - (rows - 1) / 2.0) * pitch.y + 20};
    // The key from the rules is also the button's name, so renaming a difficulty renames its
    // button.
    clip.add(rules.difficulties[index], button(face), card.centre() + cell);
  }
  addLeaveButton(clip, "return_btn");
  return clip;
}

// Here return_btn carries on with the game and exit_btn goes back to the park, whereas on the
// start, help and difficulty panels return_btn is the leave button.
Timeline pausePanel(int game) {
  constexpr Size key{320, 112};
  Timeline clip = panelCard({300, 210, 680, 400}, "休息一下", identityOf(game).color);
  clip.add(livingMascot(Mood::Resting, 250), {455, 550});
  clip.add("return_btn", labelButton("继续玩", key, colors::green, "play-button"), {770, 360});
  clip.add("exit_btn", labelButton("回乐园", key, colors::orange, "circus-tent"), {770, 500});
  return clip;
}

}  // namespace kit::games
