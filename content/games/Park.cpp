// The game park: a fairground with one booth for each game.
#include "games/Games.h"

namespace kit::games {
namespace {

constexpr Size boothSize{250, 250};

Art bunting() {
  constexpr Color flags[] = {colors::red, colors::sun, colors::green, colors::blue, colors::purple};
  constexpr int count = 20;
  // Gives the rope's height at a flag's edge. The twenty flags hang on two ropes of ten: `along`
  // runs from -1 to 1 on each, so y is 116 at the ends and 150 in the middle. At flag 10 `along`
  // falls back to -1, but its square is the same, so the ropes meet.
  const auto rope = [](double flag) {
    const double along = std::fmod(flag, count / 2) / (count / 4) - 1;
    return Point{flag * board.width / count, 150 - 34 * along * along};
  };
  Art art;
  for (int index = 0; index < count; ++index) {
    const Point from = rope(index);
    const Point to = rope(index + 1);
    art.polygon({from + Point{7, 0}, to - Point{7, 0}, (from + to) * 0.5 + Point{0, 40}},
                flags[index % 5]);
    art.line(from, to, stroke(colors::white, 4));
  }
  return art;
}

Art fairground() {
  // Later pictures cover earlier ones, so the hills come after the wheel and the tent. The crop is
  // needed because pictures reach past the edge: the wheel, 230 wide around x 70, begins at -45.
  return sky()
      .add(cloud(110), {1190, 70})
      .add(picture("ferris-wheel", 230), {70, 300})
      .add(picture("circus-tent", 210), {1215, 310})
      .add(hill(390, 22, 0xBDE8A4))
      .add(hill(450, -20, 0x95D878))
      .add(hill(730, 14, 0x7CCB62))
      .add(bunting())
      .cropped(board);
}

Art awning(Color color) {
  constexpr int stripes = 5;
  constexpr double stripe = boothSize.width / stripes;
  Art art;
  for (int index = 0; index < stripes; ++index) {
    // Five stripes of 50 begin and end in the booth's colour. Their radius of half a width rounds
    // off the lower ends, while the bar added last lies across the tops.
    art.rect({(index - stripes / 2.0) * stripe, 0, stripe, 62},
             index % 2 == 0 ? color : colors::white, stripe / 2);
  }
  return art.rect({-boothSize.width / 2, -4, boothSize.width, 28}, color.darker(0.12), 12);
}

/// The booths' figures hop in turn.
Timeline booth(int game) {
  // Every booth's clip has the same 7 * 22 + 1 = 155 frames, so the loops stay in step. Game 1
  // starts its hop on frame 1, game 2 on frame 23 and game 7 on frame 133. Games count from 1.
  constexpr int turn = 22;
  const auto& [title, figure, color] = identityOf(game);
  const Rect box = Rect::around({}, boothSize);
  const Rect sign{box.x, box.bottom() - 62, box.width, 56};
  Timeline clip(gameCount * turn + 1);
  clip.add(groundShadow(boothSize.width).moved({0, box.bottom() - 10}));
  clip.add(Art()
               .rect(box.grown(-12), Style(color.lighter(0.8)).outlined(colors::white, 6), 16)
               .add(awning(color), {0, box.y})
               .add(panel(sign, color, 20))
               .text(title, sign.centre(), 35, colors::white, Face::Bold));
  clip.add(picture(figure, 120), {0, 2}).hop(1 + (game - 1) * turn, 14, 16);
  return clip.asButton();
}

const Recipe park("games/park", [](Site& site) {
  constexpr Point firstBooth{217, 335};
  constexpr Point pitch{282, 296};
  constexpr int columns = 4;
  // Cells count from zero, row by row, while games count from one, hence the `game - 1` below.
  const auto cell = [&](int index) {
    return firstBooth + Point{index % columns * pitch.x, index / columns * pitch.y};
  };
  Movie screen;
  screen.add(fairground());
  for (int game = 1; game <= gameCount; ++game) {
    screen.add(concat("game", game, "_btn"), booth(game), cell(game - 1));
  }
  // Seven booths leave the eighth cell of the two rows free, and the mascot stands on its lower
  // edge. With an eighth game this cell would fall into a third row, below the board.
  const Point host = cell(gameCount) + Point{-20, boothSize.height / 2};
  screen.add(picture("balloon", 130), host + Point{112, -190});
  screen.add(livingMascot(), host);
  constexpr Rect sign{440, 26, 400, 92};
  screen.add(panel(sign, colors::red, sign.height / 2));
  screen.add(Text("游戏乐园", sign, 52, colors::white, Face::Bold));
  addLeaveButton(screen);
  // The braces hold the pinyin of the character before them, which has more than one reading.
  const int end = screen.narrate(8, voice("park", "欢迎来到游戏乐{le4}园！选一个游戏吧！"));
  site.movie(moduleRoot + "/gameModule/gameModule", screen.setFrames(end).stopOn(end));
});

}  // namespace
}  // namespace kit::games
