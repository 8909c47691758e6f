// Game 7: bubbles with questions sink towards sleeping animals, and typed answers burst them.
#include <numbers>

#include "games/Games.h"

namespace kit::games {
namespace {

constexpr int game = 7;
constexpr int lives = 5;
/// A bubble's clip has its origin in its upper left corner.
constexpr Rect extent{0, 0, 190, 190};
constexpr double radius = 88;
constexpr Color rim = 0xBDEBFF;

Art soapBubble() {
  return Art()
      .circle({}, radius, gradient(0xEAF9FF, 0xE3D4FF).outlined(rim, 5))
      .path("M-64 -36Q-52 -62 -24 -70", stroke(colors::white, 10))
      .path("M62 42Q52 62 28 70", stroke(0xF9C4E6, 7));
}

Timeline bubbleClip() {
  // The bubble floats on frames 1 to 48 and bursts on 49 to 72.
  constexpr int floating = 48, burst = 49, burstOver = 72;
  constexpr Point middle = extent.centre();
  Timeline face;
  face.add(soapBubble());
  face.add("tm_txt",
           Text("", Rect::around({}, {170, 64}), 46, colors::ink, Face::Bold).mustFit("81÷9=?"));
  Timeline clip(burstOver);
  keepExtent(clip, extent);
  // Starting 4 left of the middle and drifting 8 to the right and back keeps the bubble inside its
  // extent: the centre goes from x 91 to 99, so the disc stays between 3 and 187 of 190.
  clip.add("pp_mc", face, middle - Point{4, 0})
      .moveBy(1, floating / 2, {8, 0})
      .moveBy(floating / 2, floating, {-8, 0})
      .fadeTo(burst, burst + 4, 0);
  constexpr int drops = 8;
  for (int index = 0; index < drops; ++index) {
    // Eight pieces, 45 degrees apart, with stars and drops taking turns. They start 50 from the
    // middle and fly 70 further, so at 120 they are well outside the extent.
    const double angle = 2 * std::numbers::pi * index / drops;
    const Point way{std::cos(angle), std::sin(angle)};
    clip.add(index % 2 == 0 ? picture("star", 44) : Art().circle({}, 12, rim), middle + way * 50)
        .from(burst)
        .moveBy(burst, burst + 14, way * 70, Ease::OutQuart)
        .fadeOut(burst + 14);
  }
  // The loop turns back one frame before the burst, so the burst is reached by going to its label
  // and not by playing on.
  clip.at(floating, Step::playFrom(1)).label("burst", burst);
  // The event comes on the last frame, when the pieces have faded, so a listener can take the
  // bubble away without cutting the animation short.
  return clip.stopOn(burstOver).at(burstOver, Step::raise("burstOver"));
}

/// A round head with its eyes shut, around the origin.
Art dozing(Color fur, Size ears) {
  Art art;
  for (const double side : {-1, 1}) {
    // Whatever the height, an ear ends at y -20, behind the head. Ears 32 high have their centre
    // at -52 and reach up to -84. The head is drawn after them and hides their lower ends.
    const Point ear{side * 26, -20 - ears.height};
    art.ellipse(ear, ears, fur).ellipse(ear, {ears.width / 2, ears.height * 0.6}, 0xFFB3A7);
  }
  return art.ellipse({}, {44, 38}, fur)
      .path("M-27 -4Q-18 5 -9 -4M9 -4Q18 5 27 -4M-6 19Q0 24 6 19", stroke(colors::ink, 3.5))
      .ellipse({0, 10}, {5, 4}, colors::ink)
      .ellipse({-29, 12}, {8, 5}, 0xFFA58F)
      .ellipse({29, 12}, {8, 5}, 0xFFA58F);
}

/// In bed, with the foot of the bed at the origin.
Timeline sleeper(const Art& head, Color blanket) {
  Timeline clip(70);
  // The order makes the bed: pillow, head, then blanket. The chin reaches y -46 and the blanket
  // starts at -54, so the head looks tucked in.
  clip.add(Art()
               .rect({-66, -104, 132, 70}, colors::cream, 26)
               .add(head, {0, -84})
               .rect({-78, -54, 156, 56}, blanket, 20)
               .rect({-78, -54, 156, 16}, blanket.lighter(0.5), 8));
  // The sign rises until frame 44 and is gone by 58, which leaves a short pause before the clip,
  // having no stop, starts over at 70.
  clip.add(picture("zzz", 44).silhouette(colors::white), {58, -120})
      .moveBy(1, 44, {12, -22}, Ease::Linear)
      .fadeOut(44, 14);
  return clip;
}

Art enterKey() {
  return keyFace({130, 80}, 0x6B7A99)
      .path("M34 -22V4H-32M-16 -12L-32 4L-16 20", stroke(colors::white, 9));
}

Timeline inputBox() {
  constexpr Rect well{-170, -38, 250, 76};
  Timeline clip;
  clip.add(panel({-184, -48, 368, 94}, colors::cream, 30)
               .rect(well, Style(colors::white).outlined(colors::blue, 4), 20));
  clip.add(
      Art().text("按回车", {130, -14}, 24, colors::ink).add(enterKey().scaled(0.42), {130, 20}));
  // The second argument of input() limits typing to digits, so a minus sign or a letter cannot get
  // into the answer.
  clip.add("wb_txt",
           Text("", well, 46, colors::ink, Face::Bold).input(0, "0-9").placeholder("点这里输入"));
  return clip;
}

Movie nightBoard() {
  constexpr double beds = 690;
  // The bubbles come in at the top, so the counters stand at the bottom.
  constexpr double counters = 704;
  Movie screen;
  screen.add(backdrop(Backdrop::Night));
  screen.add(sleeper(dozing(0xC98F5A, {15, 15}), colors::red), {190, beds});
  screen.add(sleeper(dozing(0xFBE3EA, {12, 32}), colors::green), {490, beds});
  screen.add(sleeper(dozing(0xB9BFCC, {21, 20}), colors::purple), {790, beds});
  screen.add(sleeper(dozing(0xFFC96B, {13, 18}), colors::orange), {1090, beds});
  screen.add("srk_mc", inputBox(), {716, 742});
  // The bottom row is tightly filled: clock 16 to 216, score 232 to 482, input box 532 to 900,
  // lives 958 to 1264. A sixth life would add 54 on the left and run into the input box.
  addClock(screen, {16, counters});
  addScore(screen, {232, counters});
  addLives(screen, lives, {1264, counters});
  // No bubble is placed on the screen. The clip is offered under this name instead, so that
  // bubbles can be made from it during play.
  return screen.offer("getBub", bubbleClip());
}

const Recipe recipe("games/game7", [](Site& site) {
  writeGame(
      site, game, nightBoard(),
      {"小动物睡着{zhao2}了，\n别让泡泡落{luo4}下来\n吵醒它们！",
       {{soapBubble().text("2×4=?", {}, 46, colors::ink, Face::Bold),
         "算出泡泡上的题，\n再点一下输入框。"},
        {inRow({helpKey("8", 0x6B7A99), enterKey()}), "用键盘的数字键\n输入答案，\n再按回车键。"},
        {inRow({picture("alarm-clock", 100), picture("red-heart", 100)}),
         "时间有100秒。\n泡泡落{luo4}地\n会少一颗爱心。"}},
       {"cheng", "chu"}});
  writeSound(site, game, "bgm",
             music({84, Instrument::Bell,
                    "E5 G5 C6:2 | A5 E5 C5:2 | F5 A5 C6 A5 | G5:3 - | E5 G5 C6 E6 | "
                    "D6 A5 F5:2 | G5 B5 D6 B5 | C6:3 -",
                    "C Am F G C Dm G C", false}));
  // A rising glide of 0.09 seconds, with the bell coming in at 0.07, just before it ends. The
  // wrong answer glides down instead, so the two are easy to tell apart.
  Samples pop = glide(500, 1300, 0.09);
  mixInto(pop, note(Instrument::Bell, "G6", 0.2), 0.07, 0.5);
  writeSound(site, game, "right", effect(pop));
  writeSound(site, game, "wrong", effect(glide(330, 110, 0.35)));
});

}  // namespace
}  // namespace kit::games
