// Game 3: the child adds up the prices of the goods in the panda's shop.
#include "games/Games.h"

namespace kit::games {
namespace {

// The number goes into the output paths that writeGame and writeSound build, so it has to differ
// from game to game.
constexpr int game = 3;
constexpr int lives = 3;
constexpr Rect cabinet{250, 190, 580, 500};
constexpr Rect till{862, 170, 386, 596};
// Worked out from the till: x 886, y 194, 338 wide, 96 high. The keypad hangs from its lower edge
// at 290, so moving the till moves the display and the keys with it.
constexpr Rect display{till.x + 24, till.y + 24, till.width - 48, 96};

struct Ware {
  const char* picture;
  int price;
};
constexpr Ware wares[] = {{"candy", 1},       {"red-apple", 2},      {"banana", 3},
                          {"doughnut", 4},    {"soft-ice-cream", 5}, {"shortcake", 6},
                          {"watermelon", 7},  {"hamburger", 8},      {"basketball", 9},
                          {"automobile", 10}, {"teddy-bear", 12},    {"robot", 15}};

/// Standing on the origin, with its price tag beneath.
Art priced(const Ware& ware) {
  // The tag spans y 4 to 64 below the origin. On a shelf it therefore hangs in front of the plank,
  // which is 22 high.
  constexpr Rect tag = Rect::around({0, 34}, {132, 60});
  return picture(ware.picture, 140)
      .standing()
      .rect(tag, Style(colors::sun).outlined(colors::white, 4), 18)
      .text(concat(ware.price, "元"), tag.centre(), 42, colors::ink, Face::Bold);
}

/// One ware on each frame, whose label is its price.
Timeline item() {
  // The label is the price, but the frame is the place in the table, and the two part ways after
  // the tenth ware: "12" is frame 11 and "15" is frame 12. Go to a ware by its label, given as
  // text, and not by using the price as a frame number.
  Timeline clip(std::size(wares));
  for (int frame = 1; const Ware& ware : wares) {
    // A clip of its own lets the ware pop in and then rest on frame 11 while the outer clip stays
    // on one frame.
    Timeline arrival(11);
    arrival.add(priced(ware)).popIn(1);
    clip.label(concat(ware.price), frame).add(arrival.stopOn(11)).on(frame);
    ++frame;
  }
  return clip.stopOn(1);
}

// Frame 1 is the rest, 2 to 39 the praise and 40 to 76 the refusal. The ranges touch, so a longer
// praise means moving the later numbers too.
constexpr int right = 2, wrong = 40, over = 76;

// The shared frame plan for shopkeeper() and marks(). Both start from this clip, so the same label
// starts the matching reaction in each.
Timeline reaction() {
  Timeline clip(over);
  clip.label("Right", right).label("Wrong", wrong).stopOn(1);
  // Each reaction ends by going back to frame 1 and stopping there. Without the step on frame 39,
  // the praise would run straight on into the refusal.
  return clip.at(wrong - 1, Step::stopAt(1)).at(over, Step::stopAt(1));
}

Timeline shopkeeper() {
  constexpr Color fur = 0x3B3440;
  const Art panda = Art()
                        .ellipse({-40, -14}, {30, 18}, fur)
                        .ellipse({40, -14}, {30, 18}, fur)
                        .path("M-58 -130L-90 -80M58 -130L92 -160", stroke(fur, 34))
                        .ellipse({0, -88}, {74, 78}, colors::white)
                        .rect({-48, -126, 96, 100}, colors::red, 26)
                        .add(picture("star", 50), {0, -72})
                        .add(picture("panda", 180), {0, -212});
  Timeline clip = reaction();
  clip.add(groundShadow(190), {0, -2});
  // The first hop starts on frame 2 and a lower one on frame 18. The shadow is a separate child
  // without a hop, so it stays on the floor.
  clip.add(panda).hop(right, 44).hop(right + 16, 30).sway(wrong, 5, 30);
  // The three spans are 1, 2 to 39 and 40 to 76, without gap or overlap, so one bubble is showing
  // on each frame.
  for (const auto& [words, first, last] : {std::tuple{"一共几元？", 1, 1},
                                           {"算对啦！", right, wrong - 1},
                                           {"再算算！", wrong, over}}) {
    constexpr Rect box{-108, -430, 216, 76};
    clip.add(bubble(box, {0, -322}).text(words, box.centre(), 34, colors::ink)).during(first, last);
  }
  return clip;
}

Timeline marks() {
  Timeline clip = reaction();
  addStarBurst(clip, {}, right);
  // The right mark has to go on frame 39, before the refusal begins. The wrong mark needs no such
  // end, because its span closes with the clip.
  clip.add(rightMark()).popIn(right).until(wrong - 1);
  clip.add(wrongMark()).popIn(wrong).shake(wrong + 10, 8);
  return clip;
}

Timeline keypad() {
  constexpr Size key{104, 100};
  // Cells count from 0, three to a row, and index / 3 is a whole-number division done before the
  // multiplication. Index 10 gives column 1 and row 3, so the point is x 1055, y 290 + 72 + 336 =
  // 698.
  const auto cell = [](int index) {
    return Point{till.centre().x + (index % 3 - 1) * 116, display.bottom() + 72 + index / 3 * 112};
  };
  Timeline pad;
  for (int digit = 0; digit <= 9; ++digit) {
    // Digits 1 to 9 fill cells 0 to 8, with 1 at the upper left. Zero goes to cell 10, between the
    // clearing key in cell 9 and the confirming key in cell 11.
    pad.add(concat('n', digit, "_btn"), labelButton(concat(digit), key, colors::blue),
            cell(digit == 0 ? 10 : digit - 1));
  }
  pad.add("cancel_btn", labelButton("清除", key, colors::orange), cell(9));
  pad.add("determine_btn",
          button(keyFace(key, colors::green).add(glyph(Glyph::Check, 60), {0, -3})), cell(11));
  return pad;
}

Movie shopBoard() {
  constexpr Color wood = 0xD99B55;
  // The y of each plank's upper edge, 366 and 602. Wares stand on their origin, so the same
  // numbers place both the planks and the goods.
  constexpr double shelves[] = {cabinet.y + 176, cabinet.y + 412};
  Movie screen;
  screen.add(backdrop(Backdrop::Shop));
  Art furniture = Art().rect(cabinet, Style(colors::cream).outlined(wood, 16), 24);
  for (const double y : shelves) {
    furniture.rect({cabinet.x, y, cabinet.width, 22}, wood);
  }
  screen.add(furniture.add(panel(till, 0x6B7A99)).rect(display, 0xE9F9DD, 20));
  // Six places, three to a shelf, at x 356, 540 and 724. Index 4, for example, becomes w5_mc in
  // the middle of the lower shelf. Each place holds the complete set of wares.
  for (int index = 0; index < 6; ++index) {
    screen.add(concat('w', index + 1, "_mc"), item(),
               {cabinet.centre().x + (index % 3 - 1) * 184, shelves[index / 3]});
  }
  // The digits end at x 1154, where the field for the unit begins. That field is 66 wide and ends
  // at 1220, just inside the display's right edge at 1224.
  const Rect digits{display.x + 10, display.y, display.width - 80, display.height};
  screen.add(
      "xs_txt",
      Text("0", digits, 64, colors::ink, Face::Bold).aligned(Align::Right).mustFit("100000"));
  screen.add(Text("元", {digits.right(), digits.y + 6, 66, digits.height}, 40, colors::ink));
  screen.add("jsq_mc", keypad());
  screen.add("boy_mc", shopkeeper(), {126, 760}).passive();
  screen.add("dc_mc", marks(), {display.x + 50, display.centre().y}).passive();
  addClock(screen);
  addScore(screen);
  addLives(screen, lives);
  return screen;
}

const Recipe recipe("games/game3", [](Site& site) {
  const Art confirm = keyFace({76, 80}, colors::green).add(glyph(Glyph::Check, 46), {0, -3});
  // These rules list no difficulties, so writeGame adds no difficulty panel. Braces after a
  // character hold its pinyin reading, as in {de2}.
  writeGame(site, game, shopBoard(),
            {"商店开门啦！\n帮熊猫算一算，\n一共要多少元？",
             {{inRow({priced(wares[1]), priced(wares[2])}), "把货架上的价钱\n全部加起来。"},
              {inRow({helpKey("5"), tapped(confirm)}), "按出一共多少元，\n再点绿色的对勾。"},
              {inRow({picture("star", 100), picture("red-heart", 100)}),
               "算对几元得{de2}几分。\n算错会少一颗爱心。"}}});
  // Bars are parted by strokes and last four beats each, a note without a number counting as one.
  // The second string has one chord for each of the eight bars, so add or remove bars in both.
  writeSound(site, game, "bgm",
             music({112, Instrument::Pluck,
                    "F5 A5:0.5 G5:0.5 F5 C5 | D5 F5:0.5 D5:0.5 C5:2 | D5 F5 Bb5 A5:0.5 G5:0.5 | "
                    "G5 E5 C5:2 | F5 A5:0.5 G5:0.5 F5 C6 | D6 Bb5 F5:2 | G5 A5:0.5 G5:0.5 E5 C5 | "
                    "F5:3 -",
                    "F F Bb C F Bb C F"}));
  writeSound(site, game, "right", effect(melody(Instrument::Bell, "A6 F6+C7:3", 520)));
  writeSound(site, game, "wrong", effect(melody(Instrument::Pluck, "A4 F4", 300)));
  writeSound(site, game, "click", effect(Effect::Click));
});

}  // namespace
}  // namespace kit::games
