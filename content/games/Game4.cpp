// Game 4: an equation floats on lily pads, and the child drags the missing number into it.
#include "games/Games.h"

namespace kit::games {
namespace {

constexpr int game = 4;
constexpr double equationRow = 450;
constexpr double padRadius = 92;

// Layers are laid from back to front. hill() draws the water as well as the land: the two blue
// bands are hills too. Cropping comes last, so that it cuts whatever reaches past the board from
// any layer.
Art pond() {
  return sky()
      .add(cloud(124), {960, 180})
      .add(hill(250, 30, 0xBDE8A4))
      .add(hill(300, -16, 0x95D878))
      .add(onGround(picture("deciduous-tree", 180)), {1180, 300})
      .add(hill(330, 10, 0x7FD3F3))
      .add(hill(560, -14, 0x6AC7F0))
      .add(picture("lotus", 84), {1215, 560})
      .add(picture("duck", 90), {760, 300})
      .add(hill(622, 8, 0xE9E2B0))
      .add(hill(640, 8, 0x95D878))
      .cropped(board);
}

Art lilyPad() {
  return Art()
      .circle({0, 8}, padRadius, 0x2F9A4D)
      .circle({}, padRadius, colors::green)
      .polygon({{52, -52}, {58, -74}, {76, -56}}, 0x7FD3F3);
}

Art numberedPad(int number) {
  return lilyPad()
      .circle({}, 66, colors::cream)
      .text(concat(number), {}, 84, colors::ink, Face::Bold);
}

// The same pad and the same inner radius of 66 as numberedPad(), so a place keeps its size when it
// changes from a number to the gap.
Art emptyPad() {
  return lilyPad()
      .circle({}, 66, Style(0x2F9A4D).outlined(colors::white, 5).dashed(12))
      .text("?", {}, 90, colors::sun, Face::Bold);
}

/// Frame n shows n, and the frame after 18 is the gap.
Timeline numberPlace() {
  std::vector<Thing> frames;
  // Counting starts at 1 so that frame and number agree; zero has no frame. The upper end, 18, is
  // the largest sum of two digits, 9 + 9.
  for (int number = 1; number <= 18; ++number) {
    frames.emplace_back(numberedPad(number));
  }
  // Has to be added after the loop: its place at the end makes it frame 19. Raising the upper end
  // of the loop would move the gap to another frame.
  frames.emplace_back(emptyPad());
  return flipBook(frames);
}

Art tile(int digit) {
  // The remainder picks the colour, so neighbours differ: 1 is blue, 2 is purple, 3 is orange, and
  // 4 is blue again.
  constexpr Color shades[] = {colors::orange, colors::blue, colors::purple};
  return disc(120, shades[digit % 3], Art().text(concat(digit), {}, 76, colors::white, Face::Bold));
}

Art sign(const std::string& text) {
  return Art().text(text, {}, 130, 0x1F5E8C, Face::Bold);
}

// Frame 1 is the quiet frog. Playing on from there runs the hop and shows the bubble, and the clip
// then stops on frame 34 with the bubble still up.
Timeline frog() {
  constexpr int frames = 34;
  constexpr Rect speech{70, -310, 230, 88};
  const Art body = Art()
                       .ellipse({-62, -30}, {36, 30}, 0x00B85C)
                       .ellipse({62, -30}, {36, 30}, 0x00B85C)
                       .ellipse({0, -56}, {62, 58}, 0x00D26A)
                       .ellipse({0, -44}, {38, 38}, 0xE9F9BC)
                       .add(picture("frog", 170), {0, -140});
  Timeline clip(frames);
  // The leaf is a child of its own, so it lies still while the body hops.
  clip.add(Art().ellipse({0, 2}, {112, 30}, 0x2F9A4D).ellipse({0, -4}, {112, 28}, colors::green));
  clip.add(body).hop(2, 50, 16);
  clip.add(bubble(speech, {84, -186})).from(2);
  // The field is in the clip from frame 1, merely faded out, and turns visible on frame 2 together
  // with the bubble. It can thus be reached by name while the frog is still at rest.
  clip.add("wb_txt", Text("", speech, 46, colors::ink, Face::Bold).mustFit("答对了"))
      .faded(0)
      .fadeTo(1, 2, 1);
  return clip.stopOn(1).stopOn(frames);
}

Timeline marks() {
  // Two separate runs: 2 to 34 for wrong and 36 to 64 for right. Each ends on a stop with its mark
  // still showing, so going back to the empty frame 1 is left to whoever plays the clip.
  constexpr int wrong = 2, wrongOver = 34, right = 36, rightOver = 64;
  Timeline clip(rightOver);
  clip.add(wrongMark(120)).popIn(wrong).shake(wrong + 10, 8).until(wrongOver);
  addStarBurst(clip, {}, right, 150);
  clip.add(rightMark(120)).popIn(right);
  return clip.stopOn(1).stopOn(wrongOver).stopOn(rightOver);
}

Movie pondBoard() {
  constexpr double firstPad = 400, padPitch = 330;
  Movie screen;
  screen.add(pond());
  screen.add("head_mc", frog(), {150, 520}).passive();
  // The pads stand at x 400, 730 and 1060. The signs take the midpoints, 565 for the operator and
  // 895 for the equals sign.
  for (int index = 0; index < 3; ++index) {
    screen.add(concat("num", index + 1, "_mc"), numberPlace(),
               {firstPad + index * padPitch, equationRow});
  }
  // Frame 1 is plus and frame 2 is minus. The equals sign never changes, so it is plain art
  // without a name.
  screen.add("fh_mc", flipBook({sign("+"), sign("−")}), {firstPad + padPitch / 2, equationRow});
  screen.add(sign("="), {firstPad + padPitch * 1.5, equationRow});
  screen.add("dc_mc", marks(), {firstPad + padPitch / 2 + 40, 256}).passive();
  addClock(screen);
  addScore(screen);
  // Digit 5 sits at the middle, x 640, and the others lie 136 apart, from 96 for digit 1 to 1184
  // for digit 9.
  const auto homeOf = [](int digit) { return Point{640 + (digit - 5) * 136, 718}; };
  std::vector<Thing> digits;
  // This loop has to finish before the next one starts. It completes the list of faces that every
  // tile needs, and it puts all the hollows beneath all the tiles, so a tile dragged along the row
  // is not covered by a neighbour's hollow.
  for (int digit = 1; digit <= 9; ++digit) {
    digits.emplace_back(tile(digit));
    screen.add(Art().circle({}, 54, 0x7CCB62), homeOf(digit));
  }
  for (int digit = 1; digit <= 9; ++digit) {
    // Each tile holds all nine faces, with digit n on frame n. The name gives the tile's home and
    // the frame gives its digit, and the two are independent of each other.
    screen.add(concat('s', digit, "_mc"), flipBook(digits), homeOf(digit));
  }
  return screen;
}

const Recipe recipe("games/game4", [](Site& site) {
  // The tile shows 3 because the first help picture asks 2 + ? = 5; change them together. The
  // glyph points left by itself, so it is mirrored to point from the tile to the gap.
  const Art carried = inRow(
      {tapped(tile(3)), glyph(Glyph::Back, 70, colors::orange).mirrored(), emptyPad().scaled(0.8)});
  writeGame(site, game, pondBoard(),
            {"荷叶上少了一个数字，\n帮青蛙把它填上吧！",
             {{inRow({numberedPad(2), sign("+"), emptyPad(), sign("="), numberedPad(5)}),
               "想一想，\n问号那里应该是几？"},
              {carried, "按住下面的数字，\n把它拖到问号上。"},
              {inRow({picture("alarm-clock", 100), picture("star", 100)}),
               "答对一题得{de2}10分，\n时间有60秒。"}},
             {"jia", "jian"}});
  writeSound(site, game, "bgm",
             music({116, Instrument::Flute,
                    "G4 B4:0.5 -:0.5 D5:0.5 -:0.5 D5 | E5 G5 E5:2 | D5 B4:0.5 -:0.5 G4 B4 | "
                    "A4 D5 A4:2 | G4 B4:0.5 -:0.5 D5 G5 | E5 C5 E5:2 | D5 A4 D5:0.5 C5:0.5 A4 | "
                    "G4:3 -",
                    "G C G D G C D G"}));
  // The glide lasts 0.16 seconds and the melody enters at 0.12, so the two overlap briefly and are
  // heard as one sound.
  Samples splash = glide(260, 780, 0.16);
  mixInto(splash, melody(Instrument::Marimba, "G5 B5 D6", 600), 0.12);
  writeSound(site, game, "right", effect(splash));
  writeSound(site, game, "wrong", effect(glide(420, 150, 0.4)));
});

}  // namespace
}  // namespace kit::games
