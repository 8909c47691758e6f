// Game 2: flying saucers carry numbers, and the child shoots the one with the answer.
#include "games/Games.h"

namespace kit::games {
namespace {

constexpr int game = 2;
constexpr int lives = 4;
/// A saucer's clip has its origin in its upper left corner.
constexpr Rect extent{0, 0, 190, 150};
// Centre of the number plate, measured from the middle of the saucer and not from the clip's
// corner.
constexpr Point plate{0, 32};

// Later shapes cover earlier ones: the hull hides the foot of the dome and the pilot, and the
// plate lies over the hull. The darker ellipse sits 8 lower and shows as a rim.
Art saucer(const std::string& pilot, Color color) {
  Art art;
  art.ellipse({0, -20}, {52, 50}, Style(0xD9F3FF).outlined(colors::white, 4));
  art.add(picture(pilot, 66), {0, -32});
  art.ellipse({0, 30}, {84, 38}, color.darker()).ellipse({0, 22}, {84, 32}, color);
  art.circle({-68, 24}, 7, colors::sun).circle({68, 24}, 7, colors::sun);
  return art.rect(Rect::around(plate, {104, 60}), Style(colors::white).outlined(color.darker(), 3),
                  26);
}

// The clip rests on frame 1. "Right" runs from 2 to 34, then stops and raises deleteObj; "Wrong"
// runs from 35 to 58 and goes back to rest, so a saucer hit by mistake can be shot again.
Timeline prey() {
  constexpr int right = 2, rightOver = 34, wrong = 35, wrongOver = 58;
  constexpr Point middle = extent.centre();
  Timeline clip(wrongOver);
  keepExtent(clip, extent);
  const Timeline looks =
      flipBook({saucer("alien", colors::green), saucer("alien-monster", colors::orange),
                saucer("robot", colors::blue), saucer("octopus", 0x35C9C0),
                saucer("cat-face", 0xF07FB0), saucer("monkey-face", colors::red)});
  const Text number("", Rect::around(plate, {96, 60}), 46, colors::ink, Face::Bold);
  // Both parts fade out on frames 6 to 18 of the right answer, yet must be whole again at 35 for
  // the wrong one. The pose is therefore taken before the fade and set again at 35; Hold keeps
  // them hidden until then instead of letting them drift back in.
  for (Child* part : {&clip.add("look_mc", looks, middle), &clip.add("wb_txt", number, middle)}) {
    const Pose rest = part->latest();
    part->fadeTo(right + 4, right + 16, 0).key(wrong, rest, Ease::Hold).shake(wrong, 8);
  }
  addStarBurst(clip, middle, right);
  clip.add(rightMark(84), middle).passive().popIn(right).fadeOut(rightOver - 9);
  clip.add(wrongMark(64), middle + Point{0, -34}).passive().popIn(wrong);
  clip.at(right, Step::sound(effect(Effect::Sparkle)))
      .at(wrong, Step::sound(effect(Effect::Wrong)));
  clip.label("Right", right).label("Wrong", wrong).stopOn(1);
  // Stopping on 34 keeps a right answer from running on into the wrong one.
  return clip.stopOn(rightOver)
      .at(rightOver, Step::raise("deleteObj"))
      .at(wrongOver, Step::stopAt(1));
}

// One tick is drawn and turned by quarters. It crosses the ring: with radius 46 it runs from 34 to
// 60.
Art sight(Color color, double radius) {
  Art art = Art().circle({}, radius, stroke(color, 6)).circle({}, 4, color);
  for (int quarter = 0; quarter < 4; ++quarter) {
    art.add(Art().line({radius - 12, 0}, {radius + 14, 0}, stroke(color, 6)).turned(90 * quarter));
  }
  return art;
}

Movie spaceBoard() {
  constexpr Rect console{440, 690, 400, 92};
  Movie screen;
  screen.add(backdrop(Backdrop::Space));
  screen.add(onGround(picture("rocket", 170)), {1150, 740});
  screen.add(livingMascot(Mood::Pointing, 170), {340, 780});
  addClock(screen);
  addScore(screen);
  addLives(screen, lives);
  // Empty at first. Its place in the order puts its contents over the scenery and the counters,
  // but under the console, the sum and the sight.
  screen.add("objContainer", Timeline());
  screen.add(Art().rect(console, Style(0x23235E).outlined(colors::sun, 6), 40));
  screen.add("tm_txt",
             Text("", console, 58, colors::white, Face::Bold).spaced(4).mustFit("100-100=?"));
  // Two sights, white and a larger yellow one. Added last to lie on top, and passive because it
  // would otherwise cover the saucers being clicked.
  screen.add("gun_mc", flipBook({sight(colors::white, 46), sight(colors::sun, 56)}), board.centre())
      .passive();
  // The saucer is not placed on the board but offered under the name getObj.
  return screen.offer("getObj", prey());
}

const Recipe recipe("games/game2", [](Site& site) {
  // The 7 on this saucer answers 3+4=? from the first help picture, so the two must change
  // together.
  const Art target = saucer("alien", colors::green)
                         .text("7", plate, 46, colors::ink, Face::Bold)
                         .add(sight(colors::red, 50), plate);
  writeGame(site, game, spaceBoard(),
            {"飞碟带着数{shu4}字来啦！\n快打中{zhong4}正确的答案！",
             {{helpKey("3+4=?", colors::purple, 200), "算一算\n屏幕下面的题目。"},
              {target, "找到带着答案的\n飞碟，\n点一下打中{zhong4}它。"},
              {inRow({picture("alarm-clock", 100), picture("red-heart", 100)}),
               "时间有60秒。\n打错一次，\n就少一颗爱心。"}},
             {"jia", "jian", "jiajian", "cheng", "chu", "chengchu"}});
  // Eight bars of four beats over eight chords; the closing dash is a rest that fills the last
  // bar.
  writeSound(site, game, "bgm",
             music({124, Instrument::Bell,
                    "A4 E5 A5:1.5 G5:0.5 | F5 C5 A5:2 | G5 E5 C5:1.5 E5:0.5 | D5 G5 B5:2 | "
                    "A5 E5 C6:1.5 B5:0.5 | A5 F5 C5:2 | D5 G5 B5 G5 | A5:3 -",
                    "Am F C G Am F G Am"}));
  writeSound(site, game, "gun", effect(glide(1500, 300, 0.22)));
});

}  // namespace
}  // namespace kit::games
