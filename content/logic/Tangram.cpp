// Logic game 3: the tangram. On level 1 each outline has its piece's colour; on level 2 only its
// shape tells.
#include "logic/LogicGames.h"
#include "logic/TangramFigures.h"

namespace kit::logic {
namespace {

constexpr double unit = 84;
constexpr Rect figureCard{190, 146, 570, 624};
constexpr Rect tray{774, 146, 494, 624};
// Four places above and three below. Both this list and the colours are read by a piece's index,
// so a figure may have at most seven pieces, and their order decides which goes where.
constexpr Point trayPlaces[] = {{898, 280}, {1144, 280}, {898, 505}, {1144, 505},
                                {865, 685}, {1021, 685}, {1177, 685}};
constexpr Color pieceColors[] = {colors::red, colors::blue,   colors::green, colors::purple,
                                 colors::sun, colors::orange, 0xF78FC2};
/// A piece snaps within ten of the container's units. Enlarging the container makes that a
/// fingertip on the screen.
constexpr double zoom = 3;

/// A piece where it belongs, with its corners around its centre.
struct Piece {
  Point centre;
  Polygon corners;
};

// Turns and enlarges the figure, then splits each piece into a centre and corners relative to it.
// A second pass is needed to bring the figure to `middle`, because its full extent is known only
// once the last piece has been measured.
std::vector<Piece> laidOut(const TangramFigure& figure, Point middle) {
  const Transform transform = Pose{{}, unit, unit, figure.turn}.transform();
  std::vector<Piece> pieces;
  Rect extent;
  for (Polygon corners : figure.pieces) {
    Point centre;
    for (Point& corner : corners) {
      corner = transform.map(corner);
      // The centre is the average of the corners, added up from corners that are already turned
      // and enlarged.
      centre = centre + corner * (1.0 / static_cast<double>(corners.size()));
    }
    // Has to measure before the corners are made relative below; afterwards each piece would lie
    // around the origin and the extent would say nothing of the figure.
    extent = extent.united(Art().polygon(corners, colors::ink).bounds());
    for (Point& corner : corners) {
      corner = corner - centre;
    }
    pieces.push_back({centre, corners});
  }
  for (Piece& piece : pieces) {
    piece.centre = piece.centre + middle - extent.centre();
  }
  return pieces;
}

Art painted(const Piece& piece, Color color) {
  return Art().polygon(piece.corners, Style(color).outlined(color.darker(), 3));
}

/// Takes presses in thin strips that follow its shape, since the boxes of neighbours overlap.
Timeline movablePiece(const Piece& piece, Color color) {
  constexpr double strip = 10;
  // The dot lies on the origin, which is the piece's centre and the point that belongs on the
  // outline's dot.
  const Art art = painted(piece, color).circle({}, 7, colors::white);
  Timeline clip;
  clip.add(art).passive();
  for (int row = 0; row < art.bounds().height / strip; ++row) {
    // Each strip is measured along its middle line. The last one may reach past the shape; its
    // line then crosses nothing, and it is left out.
    const double y = art.bounds().y + (row + 0.5) * strip;
    std::vector<double> crossings;
    // Starts from the last corner, so that the edge closing the shape is looked at too.
    for (Point from = piece.corners.back(); const Point to : piece.corners) {
      // True when one end lies above the line and the other does not. Level edges fail the test,
      // which keeps the division below from being by zero. An edge from (0, 0) to (40, 80) crosses
      // y = 20 at x = 10.
      if ((from.y < y) != (to.y < y)) {
        crossings.push_back(from.x + (to.x - from.x) * (y - from.y) / (to.y - from.y));
      }
      from = to;
    }
    if (!crossings.empty()) {
      // One strip runs from the leftmost to the rightmost crossing. That follows the shape as long
      // as it has no notches, as with the pieces of a tangram.
      const auto [left, right] = std::ranges::minmax(crossings);
      clip.add(Timeline().touchArea({left, y - strip / 2, right - left, strip}));
    }
  }
  return clip;
}

Timeline container(const TangramFigure& figure, int level) {
  // The figure sits 34 below the card's middle to leave room for its name above.
  const std::vector<Piece> pieces = laidOut(figure, figureCard.centre() + Point{0, 34});
  Art ground;
  ground.text(figure.name, {figureCard.centre().x, figureCard.y + 52}, 44, colors::ink, Face::Bold);
  Timeline feedback = feedbackAt(tray.centre());
  // The fill reads the index before it is raised for the name. The first outline thus has the
  // first colour and is called kuang1, the partner of dragObj1.
  for (int index = 0; const Piece& piece : pieces) {
    const Color fill = level == 1 ? pieceColors[index].lighter(0.72) : Color{0xB9AE9F};
    ground.add(Art()
                   .polygon(piece.corners, Style(fill).outlined(colors::white, 6))
                   .circle({}, 8, colors::ink.lighter(0.2)),
               piece.centre);
    // It lies above the pieces, so it is only a line.
    feedback
        .add(concat("kuang", ++index),
             Art().polygon(piece.corners, stroke(colors::ink.withAlpha(0.25), 1.5)), piece.centre)
        .until(feedback::normal);
  }
  Timeline clip;
  clip.add(ground).scaled(1 / zoom).passive();
  for (int index = 0; const Piece& piece : pieces) {
    // The average of the corners is not the middle of the bounding box, in a triangle for example.
    // Taking the difference off sets the box, not the dot, in the middle of the tray place.
    const Point home = trayPlaces[index] - painted(piece, colors::ink).bounds().centre();
    // Place and size are both divided by `zoom`. The board enlarges the container by the same
    // factor, so on the screen they come out as laid out here.
    clip.add(concat("dragObj", index + 1), movablePiece(piece, pieceColors[index]),
             home * (1 / zoom))
        .scaled(1 / zoom);
    ++index;
  }
  clip.add("effect", feedback).scaled(1 / zoom).passive();
  return clip;
}

Timeline boardOf(int level) {
  Timeline clip = emptyBoard(3, "先点一块七巧板，再点图里它的小圆点。");
  for (int frame = 1; const TangramFigure& figure : tangramFigures(level)) {
    // Undoes the reduction inside the container. The ten units within which a piece snaps become
    // 30 on the screen.
    clip.add("container", container(figure, level)).scaled(zoom).on(frame++);
  }
  return clip;
}

const Recipe recipe("logic/game3", [](Site& site) {
  Movie screen = playScreen(indoors(0xD8F2D5, 0xEBC38F));
  screen.add(panel(figureCard, colors::white).add(panel(tray)));
  // The boards go straight onto the screen because each container brings its own "effect";
  // `addBoards` would add another over them.
  screen.add("mc1", boardOf(1));
  screen.add("mc2", boardOf(2));
  writeGame(site, 3, screen,
            {88, Instrument::Flute,
             "E5 G5 A5 G5 | E5 D5 C5:2 | A4 C5 D5 C5 | D5:3 - | "
             "E5 G5 C6 G5 | A5 G5 E5:2 | D5 E5 G5 D5 | C5:3 -",
             "C Am F G C Am G C", false});
});

}  // namespace

Art tangramSample(int level) {
  Art art;
  for (int index = 0; const Piece& piece : laidOut(tangramFigures(level).front(), {})) {
    // Uses the piece colours on both levels, so the sample shows a solved figure even where the
    // game gives only grey outlines.
    art.add(painted(piece, pieceColors[index++]), piece.centre);
  }
  return art;
}

}  // namespace kit::logic
