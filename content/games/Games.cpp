/*
 * Supplies what the games share: the counters, the panels around a game, its output paths and
 * small helpers for drawing the help pages. A game first builds its own screen, calling the
 * counter functions for the ones it wants, and then hands it to writeGame, which lays the common
 * buttons and panels on top and writes the movie. The child names set here, such as scores_txt and
 * deng_mc, are the same in each game that uses them. Sounds go a separate way, through writeSound,
 * into a folder chosen by the game's number.
 */
#include "games/Games.h"

namespace kit::games {
namespace {

constexpr double counterHeight = 76;

void addCounter(Timeline& screen, const std::string& name, Rect box, const std::string& icon,
                const std::string& longest) {
  screen.add(panel(box, colors::cream, box.height / 2)
                 .add(picture(icon, 60), {box.x + 48, box.centre().y}));
  // The icon takes the first 82 and a margin of 20 stays free on the right, so the clock's 200
  // leaves 98 for its digits.
  const Rect field{box.x + 82, box.y, box.width - 102, box.height};
  screen.add(name, Text("0", field, 44, colors::ink, Face::Bold).mustFit(longest));
}

/// A heart that swells and floats away.
Timeline lostHeart(const Art& heart) {
  Timeline clip(20);
  Pose gone{{0, -30}, 1.8, 1.8};
  gone.alpha = 0;
  // The heart is removed after frame 19, so the clip stops on an empty frame 20.
  clip.add(heart).animate(1, 19, gone, Ease::Out).until(19);
  return clip.stopOn(20);
}

Timeline horn() {
  const Art notes = picture("musical-notes", 54);
  const Art off = disc(92, colors::grey, notes.silhouette(colors::white))
                      .line({-26, 26}, {26, -26}, stroke(colors::red, 9));
  // Frame 1 is the crossed-out horn and frame 2 the sounding one.
  return flipBook({off, disc(92, colors::purple, notes.silhouette(colors::white))}).asButton();
}

const Recipe tick("games/tick", [](Site& site) {
  site.sound(libraryRoot + "/mp3/time.mp3",
             Audio(levelled(drum(Drum::Block), backgroundLevel - 4)));
});

}  // namespace

// Games count from 1, so the argument has to lie between 1 and gameCount, and the order of the
// rows decides which game gets which title. The table is static, so the returned reference stays
// valid.
const Identity& identityOf(int game) {
  static const Identity identities[gameCount] = {
      {"符号小火车", "locomotive", colors::red}, {"太空打飞碟", "flying-saucer", colors::purple},
      {"熊猫小商店", "panda", colors::orange},   {"青蛙填数字", "frog", colors::green},
      {"宝石凑凑乐", "gem-stone", 0xF07FB0},     {"数字降落伞", "parachute", colors::blue},
      {"晚安泡泡", "bubbles", 0x6C7BE0},
  };
  return identities[game - 1];
}

void addClock(Timeline& screen, Point at) {
  addCounter(screen, "djs_txt", {at, {200, counterHeight}}, "alarm-clock", "100");
}

void addScore(Timeline& screen, Point at) {
  addCounter(screen, "scores_txt", {at, {250, counterHeight}}, "star", "99999");
}

// Frame n shows the state after n - 1 lost lives, hence one frame more than there are lives. The
// panel grows to the left from upperRight: three lives make it 3 * 54 + 36 = 198 wide.
void addLives(Timeline& screen, int lives, Point upperRight) {
  constexpr double pitch = 54;
  const double width = lives * pitch + 36;
  const Rect box{upperRight.x - width, upperRight.y, width, counterHeight};
  const Art heart = picture("red-heart", 52);
  Timeline clip(lives + 1);
  clip.add(panel(box, colors::cream, box.height / 2));
  for (int index = 0; index < lives; ++index) {
    const Point at{box.x + 18 + (index + 0.5) * pitch, box.centre().y};
    // Hearts go from right to left. With three lives, the rightmost is whole up to frame 1 and
    // floats off on frame 2, while the leftmost lasts until frame 3 and goes on 4.
    const int lastWhole = lives - index;
    // Lies under the heart on all frames, so a lost life leaves an empty place behind.
    clip.add(heart.silhouette(colors::sand), at);
    clip.add(heart, at).until(lastWhole);
    clip.add(lostHeart(heart), at).on(lastWhole + 1);
  }
  screen.add("deng_mc", clip.stopOn(1));
}

// The screen comes by value, so the additions do not touch the caller's movie. Order matters: each
// panel lies above the ones before it, and the start panel goes last, on top of everything.
void writeGame(Site& site, int game, Movie screen, const Rules& rules) {
  screen.add("horn", horn(), hornPlace);
  screen.add("exit_btn", roundButton(Glyph::Pause, colors::orange), leaveButtonPlace);
  if (!rules.difficulties.empty()) {
    screen.add("ndxz_mc", difficultyPanel(game, rules)).covering();
  }
  screen.add("help_mc", helpPanel(game, rules)).covering();
  screen.add("zttc_mc", pausePanel(game)).covering();
  screen.add("gameOver_mc", resultPanel(game)).covering();
  screen.add("phb_mc", rankingPanel(game)).covering();
  screen.add("gameStart_mc", startPanel(game, rules)).covering();
  site.movie(concat(moduleRoot, "/gameModule/game", game), screen);
}

void writeSound(Site& site, int game, const std::string& name, const Audio& audio) {
  site.sound(concat(libraryRoot, "/mp3/gameModule/game", game, '/', name, ".mp3"), audio);
}

Audio voice(const std::string& name, const std::string& sentence) {
  // Line breaks are there for the layout of the panels, so they are taken out before the sentence
  // is spoken.
  return narration(concat(libraryRoot, "/mp3/gameModule/", name, ".mp3"),
                   replaceAll(sentence, "\n", ""));
}

void keepExtent(Timeline& clip, Rect extent) {
  // An invisible rectangle on every frame keeps the clip's bounds at least this large, whatever
  // else is showing.
  clip.add(Art().rect(extent, colors::white).cropped(extent)).faded(0).passive();
}

Art helpKey(const std::string& label, Color color, double width) {
  return keyFace({width, 80}, color).text(label, {0, -4}, 40, colors::white, Face::Bold);
}

Art tapped(const Art& art) {
  // Measured before the hand is added, so the hand does not shift its own position.
  const Rect box = art.bounds();
  return Art(art).add(picture("backhand-index-pointing-up", 76),
                      {box.centre().x + box.width * 0.3, box.bottom() + 10});
}

Art inRow(const std::vector<Art>& pictures, double gap) {
  Art row;
  double left = 0;
  for (const Art& art : pictures) {
    // left is the next picture's left edge. Widths of 100 and 60 with a gap of 20 put the centres
    // at 50 and 150. The gap counted after the last picture does no harm, because the row is
    // centred by what was drawn.
    row.add(art.centred(), {left + art.bounds().width / 2, 0});
    left += art.bounds().width + gap;
  }
  return row.centred();
}

}  // namespace kit::games
