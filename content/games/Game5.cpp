// Game 5: the child picks gems whose numbers add up to the target, before the snail is home.
#include "games/Games.h"

namespace kit::games {
namespace {

constexpr int game = 5;
constexpr int rows = 7, columns = 8;
constexpr Size cell{96, 88};
// Comes to 768 by 616, reaching x 1220 and y 762. The tray, its hollows and the blocks are all
// measured from it.
constexpr Rect field{452, 146, columns* cell.width, rows* cell.height};
constexpr Color gemColors[] = {0xF0709F, colors::blue, 0x3DB878};

Art gem(Color color) {
  // The corners run clockwise from the upper left. x and y are half the width and height, and cut
  // is how much is taken off each corner: (43, 39, 18) starts at (-25, -39) and (25, -39).
  const auto octagon = [](double x, double y, double cut) {
    return std::vector<Point>{{cut - x, -y}, {x - cut, -y}, {x, cut - y},  {x, y - cut},
                              {x - cut, y},  {cut - x, y},  {-x, y - cut}, {-x, cut - y}};
  };
  // The light piece reuses corners of the dark octagon and is split along the slant from (25, -39)
  // to (-25, 39). The smaller octagon then covers the middle, leaving a rim 10 wide at the sides
  // and 9 above and below, light on one side and dark on the other.
  return Art()
      .polygon(octagon(43, 39, 18), Style(color.darker(0.15)).outlined(color.darker(0.15), 4))
      .polygon({{-25, -39}, {25, -39}, {-25, 39}, {-43, 21}, {-43, -21}}, color.lighter(0.35))
      .polygon(octagon(33, 30, 14), color)
      .line({-28, -15}, {-18, -25}, stroke(colors::white.withAlpha(0.8), 4));
}

Art chosenGem() {
  return Art()
      .rect(Rect::around({}, cell).grown(-1), colors::white, 22)
      .add(gem(0xF59A0B).scaled(0.92));
}

Art numbered(Art gem, int number) {
  return gem.text(concat(number), {}, 50, colors::white, Face::Bold);
}

// Frames 1 to 3 are the gem colours, 4 is the chosen gem and 5 the solved one. A fourth colour
// would land on the chosen frame, so both constants would have to move up.
Timeline block() {
  constexpr int chosen = 4, solved = 5;
  Timeline vanishing(14);
  Pose gone{{0, -20}, 0.3, 0.3};
  gone.alpha = 0;
  // The gem is taken away after frame 13, so the clip comes to rest on an empty frame 14 and a
  // solved block leaves its hollow bare.
  vanishing.add(chosenGem()).animate(1, 13, gone, Ease::In).until(13);
  Timeline clip(solved);
  for (int look = 1; const Color color : gemColors) {
    clip.add(gem(color)).on(look++);
  }
  clip.add(chosenGem()).on(chosen);
  clip.add(vanishing.stopOn(14)).on(solved);
  const Rect box = Rect::around({}, {cell.width - 8, cell.height - 12});
  // Both fields span all five frames and share one box, so their texts would lie on top of each
  // other if both were filled.
  clip.add("num_txt", Text("", box, 50, colors::white, Face::Bold));
  clip.add("fen_txt", Text("", box, 38, colors::sun, Face::Bold).mustFit("250"));
  // The sound belongs to the frame itself: entering frame 4 plays it, which is why the recipe
  // writes no separate file for choosing a gem.
  return clip.at(chosen, Step::sound(effect(Effect::Pop))).stopOn(1);
}

/// The snail reaches the flag on the last frame.
Timeline timeClip() {
  constexpr int frames = 900;
  constexpr Rect track{0, 0, 340, 26};
  constexpr double run = 280;
  Timeline clip(frames);
  // The red track is laid over the white one for the last six seconds. It is added before the flag
  // and the snail, so that it does not cover them.
  clip.add(Art().rect(track, Style(colors::white).outlined(colors::sand, 4), 13));
  clip.add(Art().rect(track, Style(colors::red.lighter()).outlined(colors::red, 4), 13))
      .from(frames - framesIn(6));
  clip.add(picture("chequered-flag", 76).standing(), {track.right() - 6, 0});
  // The even pace makes the way covered a measure of time: the snail starts at x 24, is at 164 on
  // frame 451 and reaches 304 on frame 900.
  clip.add(picture("snail", 80).mirrored().standing(), {24, 4})
      .moveBy(2, frames, {run, 0}, Ease::Linear);
  return clip.stopOn(1);
}

Movie gemBoard() {
  constexpr Rect card{60, 170, 340, 240};
  Movie screen;
  screen.add(backdrop(Backdrop::Desert));
  Art tray = panel(field.grown(16), 0x7A5638, 30);
  // The whole-number division gives the row before the half cell is added. Index 10 is row 1,
  // column 2, so its centre is x 452 + 2.5 * 96 = 692, y 146 + 1.5 * 88 = 278.
  const auto centreOf = [&](int index) {
    return field.origin() +
           Point{(index % columns + 0.5) * cell.width, (index / columns + 0.5) * cell.height};
  };
  for (int index = 0; index < rows * columns; ++index) {
    tray.rect(Rect::around(centreOf(index), cell).grown(-5), 0x68472D, 20);
  }
  screen.add(tray);
  screen.add(panel(card).text("凑出这个数", {card.centre().x, card.y + 44}, 36, colors::ink));
  // The target has the same name as the field inside each block. They do not clash, because this
  // one belongs to the screen.
  screen.add("num_txt",
             Text("", {card.x, card.y + 66, card.width, 170}, 130, colors::red, Face::Bold));
  screen.add("h_mc", timeClip(), {card.x, 510}).passive();
  screen.add(livingMascot(Mood::Pointing, 200), {150, 776});
  screen.add(onGround(picture("camel", 150)), {330, 760});
  // Built once and added 56 times, since the blocks differ in nothing but name and place.
  const Thing oneBlock = block();
  for (int index = 0; index < rows * columns; ++index) {
    // The name is the row followed by the column, both from 0: index 10 is k12_mc. With more than
    // ten rows and columns, two blocks could end up with the same name.
    screen.add(concat('k', index / columns, index % columns, "_mc"), oneBlock, centreOf(index));
  }
  addScore(screen);
  return screen;
}

const Recipe recipe("games/game5", [](Site& site) {
  const Art target = panel({-70, -60, 140, 120}).text("9", {}, 90, colors::red, Face::Bold);
  // The examples are sums that work: 4 + 5 gives the 9 on the card, and so does 2 + 3 + 4 in the
  // second picture. Change the card and the gems together.
  writeGame(
      site, game, gemBoard(),
      {"沙漠里有好多宝石！\n凑出目标数{shu4}，\n把它们收走吧！",
       {{inRow({numbered(gem(gemColors[0]), 4), numbered(gem(gemColors[1]), 5), target}),
         "点几颗宝石，\n加起来正好是\n左边的数{shu4}。"},
        {inRow({numbered(chosenGem(), 2), numbered(chosenGem(), 3), numbered(chosenGem(), 4)}),
         "一次用的宝石越多，\n得{de2}分就越高。"},
        {inRow({picture("snail", 100).mirrored(), picture("chequered-flag", 100)}, 40),
         "蜗牛爬到终点，\n游戏就结束了。"}}});
  writeSound(site, game, "bgm",
             music({104, Instrument::Marimba,
                    "D5 F5:0.5 G5:0.5 A5:2 | G5 E5:0.5 G5:0.5 C5:2 | D5 F5:0.5 G5:0.5 A5 D6 | "
                    "C6 A5 F5:2 | Bb5 A5:0.5 G5:0.5 D5:2 | A5 F5:0.5 E5:0.5 D5:2 | E5 G5 C5 E5 | "
                    "D5:3 -",
                    "Dm C Dm F Gm Dm C Dm", false}));
  // One tick and one tock, on the beat of the music.
  constexpr double beat = 60.0 / 104;
  Samples ticking = drum(Drum::Block);
  // At 104 beats a minute, the second sound starts after 0.577 seconds and the loop closes after
  // 1.154, so the ticking stays even across the seam. The tempo is written out both here and in
  // the music, and the two have to agree.
  mixInto(ticking, glide(800, 680, 0.07), beat);
  writeSound(site, game, "time", Audio(levelled(looped(ticking, 2 * beat), backgroundLevel - 6)));
  writeSound(site, game, "right", effect(melody(Instrument::Bell, "D6 F6 A6 D7", 800)));
});

}  // namespace
}  // namespace kit::games
