// Game 6: a number comes down by parachute, and the child steers it to the friend who asks for it.
#include "games/Games.h"

namespace kit::games {
namespace {

constexpr int game = 6;
constexpr int lives = 4;
/// The number falls through the whole height, so the counters stand at the bottom.
constexpr double counters = 708;
// The clips are 280 high and so end at y 700, just above the counters at 708.
constexpr double bubbleTop = 420;
/// A friend's clip has its origin in the upper left corner of his bubble.
constexpr Rect extent{0, 0, 240, 280};
// Starts at the origin because the parachute and the answer field are both drawn from it: at equal
// positions, the number lies in its box.
constexpr Rect numberBox{0, 0, 110, 76};

struct Friend {
  double centre;
  const char* head;
  Color shirt;
  Color fur;
};
// The gaps are uneven, but neighbours stand at least 260 apart, and a clip is 240 wide, so no two
// overlap.
constexpr Friend friends[] = {{215, "bear", colors::red, 0x9B643C},
                              {475, "rabbit-face", colors::purple, 0xE6E6E6},
                              {775, "monkey-face", colors::blue, 0x8B5C45},
                              {1044, "tiger-face", colors::green, 0xFFB02E}};

/// Standing on the origin.
Art figure(const Friend& who, bool cheers) {
  // cheers changes nothing but the arms, so asker() can swap one figure for the other without the
  // body jumping.
  return Art()
      .ellipse({-22, -9}, {20, 11}, who.fur.darker())
      .ellipse({22, -9}, {20, 11}, who.fur.darker())
      .path(cheers ? "M-32 -66L-68 -104M32 -66L68 -104" : "M-32 -66L-60 -44M32 -66L60 -44",
            stroke(who.fur, 19))
      .rect({-40, -88, 80, 78}, who.shirt, 28)
      .add(picture(who.head, 116), {0, -122});
}

Art questionBubble() {
  return bubble({10, 0, extent.width - 20, 72}, {extent.centre().x, 98});
}

Timeline asker(const Friend& who) {
  // Frames 1 to 29 are the waiting loop, 30 to 79 the cheer and 80 to 129 the refusal.
  constexpr int right = 30, wrong = 80, end = 129;
  constexpr Point feet{extent.centre().x, extent.bottom() - 6};
  constexpr Point mark{feet.x, 36};
  Timeline clip(end);
  keepExtent(clip, extent);
  clip.add(groundShadow(130).moved({0, -10}), feet);
  // The slow hop, 4 high over 28 frames, fills the waiting loop and brings the friend back to the
  // ground before the loop starts again.
  clip.add(figure(who, false), feet).until(right - 1).hop(1, 4, right - 2);
  clip.add(figure(who, true), feet).during(right, wrong - 1).hop(right, 30).hop(right + 16, 30);
  clip.add(figure(who, false), feet).from(wrong).shake(wrong, 10, 24);
  Timeline speech;
  speech.add(questionBubble());
  // The question sits one level down: the field tm_txt is a child of pz_mc, not of the friend's
  // clip itself.
  speech.add(
      "tm_txt",
      Text("", {16, 0, extent.width - 32, 72}, 48, colors::ink, Face::Bold).mustFit("81÷9=?"));
  clip.add("pz_mc", speech);
  addStarBurst(clip, mark, right + 2);
  clip.add(rightMark(84), mark).popIn(right).until(wrong - 1);
  clip.add(wrongMark(84), mark).popIn(wrong).shake(wrong + 10, 8);
  // Keeps the friend waiting. Without this jump the clip would run on from frame 29 into the
  // cheer.
  clip.at(right - 1, Step::playFrom(1));
  // Either reaction first raises its event and then returns to the waiting loop. The event
  // therefore comes when the animation is over, on frame 79 or 129, and not when the answer is
  // given.
  for (const int last : {wrong - 1, end}) {
    clip.at(last, Step::raise("upData")).at(last, Step::playFrom(1));
  }
  return clip;
}

/// In the coordinates of the number that it carries.
Art parachute() {
  Art art;
  // The cords end at y 0, the upper edge of the number box. The canopy lies at negative y, so the
  // clip reaches above its own origin.
  art.path("M-70 -76L-40 0M-24 -76L-14 0M24 -76L14 0M70 -76L40 0",
           stroke(colors::ink.lighter(0.4), 3));
  art.path("M-76 -72C-70 -160 70 -160 76 -72Q52 -92 26 -72Q0 -92 -26 -72Q-52 -92 -76 -72Z",
           colors::red);
  // Its tip at -138 is the crown of the red curve: halfway along, that curve is at (-72 - 3 * 160
  // - 3 * 160 - 72) / 8 = -138. Changing the curve means moving this tip as well.
  art.path("M0 -138Q-30 -120 -26 -72Q0 -92 26 -72Q30 -120 0 -138Z", colors::white);
  // Cords and canopy are drawn around x 0 and moved by 55 to the middle of the box. The box is
  // added after the move, because it is already in its final place.
  return art.moved({numberBox.centre().x, 0})
      .rect(numberBox, Style(colors::sun).outlined(colors::white, 4), 22);
}

Movie landingBoard() {
  Movie screen;
  screen.add(backdrop(Backdrop::Meadow));
  for (int number = 1; const Friend& who : friends) {
    // The table gives centres, while a clip's origin is its left edge, so half the width is taken
    // off: the bear at 215 starts at x 95. Names count from 1, from left to right.
    screen.add(concat("boy", number++, "_mc"), asker(who),
               {who.centre - extent.width / 2, bubbleTop});
  }
  Timeline carrier;
  carrier.add(parachute());
  // The parachute and its number are separate children of the screen, so moving one does not move
  // the other, and they have to be given the same position.
  screen.add("parachute_mc", carrier).passive();
  screen.add("answer_txt", Text("", numberBox, 60, colors::ink, Face::Bold).mustFit("81"));
  addClock(screen, {170, counters});
  addScore(screen, {515, counters});
  // This position is the right end of the panel, unlike the other two. Four hearts make it 252
  // wide, so it runs from x 858 to 1110.
  addLives(screen, lives, {1110, counters});
  return screen;
}

// The glyph points left at 0 degrees and turns clockwise, so 180 points right and 270 points down.
Art arrowKey(double degrees) {
  return keyFace({84, 84}, 0x6B7A99).add(glyph(Glyph::Back, 48).turned(degrees), {0, -4});
}

const Recipe recipe("games/game6", [](Site& site) {
  const Art falling = parachute().text("6", numberBox.centre(), 60, colors::ink, Face::Bold);
  const Art asking = Art()
                         .rect({0, 0, 200, 80}, colors::cream, 30)
                         .text("2×3=?", {100, 40}, 48, colors::ink, Face::Bold);
  writeGame(site, game, landingBoard(),
            {"数字跳伞啦！\n用键盘把它送给\n等着它的小伙伴！",
             {{inRow({falling, asking}), "落{luo4}下来的数字，\n是哪道题的答案？"},
              {inRow({arrowKey(0), arrowKey(180)}), "按键盘的\n左、右方向键，\n移到那道题上面。"},
              {inRow({arrowKey(270), picture("red-heart", 90)}, 24),
               "按向下键能加速。\n送错会少一颗爱心。"}},
             {"cheng", "chu"}});
  writeSound(site, game, "bgm",
             music({108, Instrument::Flute,
                    "A5:1.5 F#5:0.5 D5 F#5 | B5:1.5 G5:0.5 D5:2 | A5 F#5 E5 D5 | E5:3 - | "
                    "F#5:1.5 D5:0.5 B4 D5 | G5:1.5 B5:0.5 D6:2 | C#6 A5 E5 G5 | F#5 E5 D5:2",
                    "D G D A Bm G A D"}));
  writeSound(site, game, "right", effect(melody(Instrument::Bell, "D6 F#6 A6 D7:2", 620)));
  writeSound(site, game, "wrong", effect(melody(Instrument::Marimba, "F#4 E4 D4", 380)));
});

}  // namespace
}  // namespace kit::games
