// Course 23, ovals: beds, printed clothes and ornaments.
#include "courses/Exhibits.h"
#include "facts/module_Math/GamemodelUI/courses/course23/Wording.h"

namespace kit::courses {
namespace {

namespace wording = course23::wording;
using enum Figure;

/// Seen from above: a frame, a mattress, a pillow and a quilt that is turned down.
Art bed(Figure shape, Color quilt) {
  constexpr double size = 244;
  constexpr Color wood = 0xB9814A;
  // The darker copy, 5 lower, gives the frame its visible side. It comes first so that the frame
  // itself covers the rest of it.
  Art art = figure(shape, size, wood.darker()).moved({0, 5}).add(figure(shape, size, wood));
  // Only the frame and the mattress follow the shape. Pillow, quilt and fold have fixed
  // coordinates, reaching some 80 to either side of the centre, so they must fit on the mattress
  // of each shape offered. The fold is drawn after the quilt because it covers the quilt's left
  // edge: it spans x -30 to -4, and the edge is at -26.
  art.add(figure(shape, size * 0.88, quilt.lighter(0.6)))
      .path("M-78 -34Q-58 -26 -36 -34Q-42 4 -36 44Q-58 36 -78 44Q-72 4 -78 -34Z",
            Style(colors::white).outlined(quilt.darker(0.12), 3))
      .path("M-26 -46Q20 -56 66 -42Q84 4 72 52Q20 62 -26 54Z", quilt.darker(0.08))
      .rect({-30, -49, 26, 106}, Style(colors::white).outlined(quilt.darker(0.12), 3), 10);
  for (const Point at : {Point{18, -24}, {52, -8}, {20, 12}, {48, 34}}) {
    art.add(figure(Star, 20, 0xFFF3C4), at);
  }
  return art;
}

/// With a low wall, so that the beds lie on the floor.
Art bedroom() {
  constexpr Rect window{1040, 140, 170, 130};
  // The whole board is first painted in the wall's colour, the same one that indoors() gets, so
  // whatever the shifted room leaves bare still looks like wall. The moon takes its place from the
  // window, {1125, 205}, and moves along with it.
  return Art()
      .rect(board, 0xD9D6F5)
      .add(indoors(0xD9D6F5, 0xEFD3A8), Pose{{0, -330}, 1, 1.5})
      .rect(window, Style(0x3A4190).outlined(colors::white, 10), 12)
      .add(picture("crescent-moon", 80), window.centre());
}

PracticeMovie beds() {
  const auto scene = [](const std::vector<Figure>& shapes, Color quilt) {
    constexpr Point turtlePlace{755, 706};
    Scene room;
    const auto places = columnsOf({260, 330, 1000, 280}, 3, 0);
    const auto draw = [=](Figure shape) { return bed(shape, quilt); };
    // The index steps through the places together with the choices. Three columns are laid out, so
    // a scene may offer no more than three shapes.
    for (std::size_t index = 0; const auto& [name, art] : choicesOf(Oval, shapes, draw)) {
      room.choice(name, art, places[index++].centre());
    }
    // Can be asked for only after the choices have been added, and needs a rightBtn among them:
    // each list of shapes must contain Oval. The turtle's goal and the sleeping sign are both
    // measured from this centre, so they follow the right bed into any column.
    const Point rightBed = room.boxOf("rightBtn")->centre();
    addTraveller(room, turtle(170), turtlePlace, rightBed + Point{10, -20});
    // Appears 26 after the mark for a right answer and goes when that feedback is over, which
    // leaves the turtle time to be on its way first.
    room.effect.add(picture("zzz", 70), rightBed + Point{-70, -110})
        .popIn(feedback::right + 26)
        .until(feedback::rightOver);
    room.add("rightEffect", feedbackFor("../reaction"));
    return room;
  };
  PracticeMovie movie(bedroom(), wording::practiceA);
  movie.scenes({scene({Oval, Square, Circle}, 0x8FCFF5), scene({Rectangle, Circle, Oval}, 0xFFB3C1),
                scene({Hexagon, Oval, Rectangle}, 0xA8DE8F),
                scene({Circle, Trapezoid, Oval}, 0xC5B2F7)});
  // Added once to the movie, while each scene carries a rightEffect of its own. The two sit at
  // different levels, so this path goes through mc and the one in the scene does not.
  movie.add("wrongEffect", feedbackFor("../mc/reaction"));
  return movie;
}

// Each of the four cuts is one closed outline, symmetrical about x 0. The hanger, centred on x 0,
// and the print at {0, 30} rely on that, so a new cut has to keep to it.
constexpr const char* tShirt =
    "M-36 -110Q0 -80 36 -110L84 -98L128 -40L92 -14L76 -34V112H-76V-34L-92 -14L-128 -40L-84 -98Z";
constexpr const char* jumper =
    "M-34 -110Q0 -84 34 -110L84 -98L132 66L100 76L76 -20V112H-76V-20L-100 76L-132 66L-84 -98Z";
constexpr const char* dress =
    "M-30 -140Q0 -106 30 -140H56Q54 -92 66 -76L56 -44L122 112Q0 150 -122 112L-56 -44L-66 -76Q-54 "
    "-92 -56 -140Z";
constexpr const char* vest =
    "M-36 -124Q0 -60 36 -124H62Q58 -60 88 -44V116H-88V-44Q-58 -60 -62 -124Z";

PracticeMovie clothes() {
  const auto scene = [](const std::vector<Figure>& prints, const char* cut, Color cloth,
                        Color ink) {
    return pickShape(Oval, prints, [=](Figure print) {
      const Art garment = Art().path(cut, Style(cloth).outlined(cloth.darker(0.2), 5));
      const Art hanger =
          Art().path("M-60 24L0 0L60 24M0 0V-14Q18 -22 12 -36Q0 -46 -12 -34", stroke(0xA9713C, 7));
      // The height is taken from the garment's own bounds, since the cuts start at different
      // heights. The hanger's peak ends up 8 above the garment's top and its arms reach 16 below
      // that top, where the garment, added later, covers what it overlaps.
      return hanger.moved({0, garment.bounds().y - 8})
          .add(garment)
          .add(figure(print, 100, Style(ink).outlined(colors::white, 6)), Point{0, 30});
    });
  };
  return PracticeMovie(Backdrop::Shop, wording::practiceB)
      .scenes({scene({Circle, Oval, Square}, tShirt, colors::blue, colors::sun),
               scene({Heart, Circle, Oval}, dress, 0xFF9DB5, colors::purple),
               scene({Oval, Rectangle, Triangle}, jumper, colors::green, colors::orange),
               scene({Star, Rectangle, Oval}, vest, colors::sun, colors::red)});
}

PracticeMovie ornaments() {
  const auto scene = [](const std::vector<Figure>& shapes, Color color, const char* motif) {
    return fourCards(choicesOf(Oval, shapes, [=](Figure shape) {
      // A triangle has less room in its middle, so it is made a little larger and gets a smaller
      // motif, 84 instead of 96. The dashed ring and the pale centre are fractions of the size and
      // follow by themselves: 236 gives about 203 and 170.
      const double size = shape == Triangle ? 246 : 236;
      return figure(shape, size, color)
          .add(figure(shape, size * 0.86, stroke(colors::white, 6).dashed(8)))
          .add(figure(shape, size * 0.72, color.lighter(0.72)))
          .add(picture(motif, shape == Triangle ? 84 : 96));
    }));
  };
  return PracticeMovie(Backdrop::Forest, wording::practiceC)
      .scenes({scene({Circle, Square, Triangle, Oval}, colors::purple, "butterfly"),
               scene({Oval, Rectangle, Circle, Hexagon}, colors::blue, "tropical-fish"),
               scene({Trapezoid, Circle, Oval, Heart}, colors::red, "cherry-blossom"),
               scene({Rectangle, Oval, Hexagon, Circle}, colors::green, "lady-beetle")});
}

const CourseRecipe course(23, beds, clothes, ornaments);

}  // namespace
}  // namespace kit::courses
