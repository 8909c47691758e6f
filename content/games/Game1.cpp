// Game 1: a train carries an equation, and the child picks its missing sign.
#include "games/Games.h"

namespace kit::games {
namespace {

constexpr int game = 1;
// Height of the track, from which the wagons, wheels and sleepers are measured. It has to agree
// with loadRow: a load reaches down to 336 + 75 = 411, and a wagon's top is at 478 - 68 = 410, so
// loads rest on their wagons.
constexpr double rails = 478;
constexpr double loadRow = 336;
constexpr Size load{160, 150};
// Centres of the five wagons, 188 apart, in the order of the equation: number, sign, number,
// equals, result. Index 1 is the gap and index 3 the equals sign; the even ones carry numbers.
constexpr double wagons[] = {390, 578, 766, 954, 1142};
constexpr Point gap{wagons[1], loadRow};

struct Sign {
  const char* name;
  const char* text;
  Color color;
};
// The order matters twice: it sets the keys from left to right and the frames of fh_mc, where the
// signs follow the question mark. The names become button names such as jia_btn.
constexpr Sign signs[] = {{"jia", "+", colors::green},
                          {"jian", "−", colors::blue},
                          {"cheng", "×", colors::orange},
                          {"chu", "÷", colors::purple}};

// Used for the wagon, the keys and the help, so a sign looks the same in all three. The glyph
// scales with the height of the key.
Art signKey(const Sign& sign, Size size) {
  return keyFace(size, sign.color).text(sign.text, {0, -4}, size.height, colors::white, Face::Bold);
}

Art countryside() {
  return sky()
      .add(cloud(110), {900, 170})
      .add(picture("sun", 130), {1160, 196})
      .add(hill(330, 40, 0xCBE9A0))
      .add(hill(430, -16, 0xA5DB7C))
      .add(hill(700, -14, 0x8FCE68))
      .cropped(board);
}

Art train() {
  Art art;
  for (double x = 10; x < board.width; x += 56) {
    art.rect({x, rails + 4, 34, 16}, 0xB07B4A, 5);
  }
  art.rect({0, rails - 2, board.width, 10}, 0x8A8F9C);
  // The coupling goes in before the wagons, whose bodies then cover it except in the spaces
  // between them.
  art.line({280, rails - 46}, {wagons[4], rails - 46}, stroke(colors::ink, 8));
  for (const double x : wagons) {
    art.rect({x - 86, rails - 68, 172, 40}, colors::red, 12);
    for (const double wheel : {x - 48, x + 48}) {
      art.circle({wheel, rails - 24}, 23, colors::ink).circle({wheel, rails - 24}, 10, colors::sun);
    }
  }
  // Blank cards for the numbers, whose text fields trainBoard() lays on top. Wagon 1 gets no card
  // because signPlace() fills it.
  for (const int index : {0, 2, 4}) {
    art.add(keyFace(load, colors::cream), {wagons[index], loadRow});
  }
  art.add(keyFace(load, colors::sun).text("=", {0, -4}, 130, colors::ink, Face::Bold),
          {wagons[3], loadRow});
  return art.add(picture("locomotive", 310).standing(), {156, rails});
}

Timeline steam() {
  Timeline clip(60);
  // Each puff drifts for 24 frames and fades for 12. The first is gone by about frame 37 and the
  // second by 57, so both finish before the clip of 60 starts over.
  for (const int start : {1, 21}) {
    clip.add(cloud(64)).from(start).moveBy(start, start + 24, {60, -50}).fadeOut(start + 24, 12);
  }
  return clip;
}

// Frame 1 is the question mark and frames 2 to 5 are the signs in table order: jia 2, jian 3,
// cheng 4, chu 5. The question is itself a clip, so it keeps hopping while its frame is shown.
Timeline signPlace() {
  const Style dashes = Style(colors::white).outlined(colors::orange, 6).dashed(14);
  Timeline question(40);
  question.add(Art().rect(Rect::around({}, load).grown(-4), dashes, 26));
  question.add(Art().text("?", {}, 100, colors::orange, Face::Bold)).hop(1, 10);
  std::vector<Thing> frames = {question};
  for (const Sign& sign : signs) {
    frames.emplace_back(signKey(sign, load));
  }
  return flipBook(frames);
}

// One timeline with three stretches: waiting on 1 to 39, right on 40 to 82, wrong on 83 to 134.
// The waiting stretch loops, so the other two are reached only by a jump to frame 40 or 83.
Timeline doudou() {
  constexpr int right = 40, wrong = 83, end = 134;
  constexpr Point feet{170, 765};
  constexpr Point mark = gap + Point{0, -130};
  Timeline clip(end);
  clip.add(livingMascot(), feet).until(right - 1);
  clip.add(livingMascot(Mood::Cheering), feet).during(right, wrong - 1);
  clip.add(livingMascot(Mood::Encouraging), feet).from(wrong);
  addStarBurst(clip, mark, right + 2);
  clip.add(rightMark(), mark).popIn(right).until(wrong - 1);
  // The wagon shows the right sign by now, so the cross stays down by the keys.
  clip.add(wrongMark(), feet + Point{150, -190}).popIn(wrong).shake(wrong + 10, 8);
  // The bubble is centred at 180, and its tip at 336 - 84 = 252 ends 9 above the load, whose top
  // is at 261.
  constexpr Rect hint = Rect::around(mark + Point{0, -26}, {230, 76});
  clip.add(bubble(hint, gap + Point{0, -84}).text("应该是它", hint.centre(), 40, colors::ink))
      .fadeIn(wrong);
  // Each stretch returns to frame 1 on its last frame. Without these steps waiting would run on
  // into the cheer, and the cheer into the wrong answer.
  for (const int last : {right - 1, wrong - 1, end}) {
    clip.at(last, Step::playFrom(1));
  }
  return clip;
}

Movie trainBoard() {
  Movie screen;
  screen.add(countryside());
  screen.add(steam(), {84, 196});
  screen.add(train());
  // Numbers 1, 2 and 3 map to wagons 0, 2 and 4, skipping the sign and the equals sign. The fields
  // start empty and are sized to hold up to "100".
  for (int number = 1; number <= 3; ++number) {
    const Rect box = Rect::around({wagons[2 * number - 2], loadRow - 4}, {150, 130});
    screen.add(concat("num", number, "_txt"),
               Text("", box, 80, colors::ink, Face::Bold).mustFit("100"));
  }
  screen.add("fh_mc", signPlace(), gap);
  Timeline pad;
  pad.add(panel({340, 550, 850, 206}));
  // Keys are centred at 459, 663, 867 and 1071, which is symmetrical about 765, the middle of the
  // panel.
  for (int index = 0; const Sign& sign : signs) {
    pad.add(concat(sign.name, "_btn"), button(signKey(sign, {176, 160})),
            {459 + 204 * index++, 654});
  }
  screen.add("jsq_mc", pad);
  screen.add("doudou", doudou()).passive();
  addClock(screen);
  addScore(screen);
  return screen;
}

const Recipe recipe("games/game1", [](Site& site) {
  // The sample is 3 ? 2 = 5, and the next help picture taps signs[0], the plus that solves it.
  // Reordering the table would break that pair.
  const Art equation = inRow(
      {helpKey("3"), helpKey("?", colors::orange), helpKey("2"), helpKey("=5", colors::blue, 100)},
      6);
  writeGame(site, game, trainBoard(),
            {"小火车丢了一个符号，\n快帮它找回来吧！",
             {{equation, "看一看，\n算式里少了\n哪个符号？"},
              {tapped(signKey(signs[0], {120, 110})), "点一点\n加、减、乘、除，\n让算式成立。"},
              {inRow({picture("alarm-clock", 100), picture("star", 100)}),
               "答对一题得{de2}1分，\n看你60秒\n能得{de2}几分！"}}});
  // Eight bars of four beats, matched by eight chords, one to a bar.
  writeSound(site, game, "bgm",
             music({132, Instrument::Marimba,
                    "C5:0.5 C5:0.5 E5 G5 G5 | A5:0.5 A5:0.5 C6 G5:2 | F5:0.5 F5:0.5 A5 E5 E5 | "
                    "D5:0.5 E5:0.5 F5 G5:2 | C5:0.5 C5:0.5 E5 G5 C6 | A5:0.5 G5:0.5 F5 A5:2 | "
                    "G5 F5:0.5 E5:0.5 D5 G5 | E5 D5 C5:2",
                    "C C F G C F G C"}));
  writeSound(site, game, "right",
             effect(melody(Instrument::Flute, "E5+G5+C6 -:0.4 E5+G5+C6:2.5", 420)));
  writeSound(site, game, "wrong", effect(melody(Instrument::Flute, "E4 C4:2", 340)));
});

}  // namespace
}  // namespace kit::games
