// Course 22, rectangles: castle doors, rabbits' mouths and biscuits.
#include "courses/Openings.h"
#include "facts/module_Math/GamemodelUI/courses/course22/Wording.h"

namespace kit::courses {
namespace {

namespace wording = course22::wording;
using enum Figure;

/// Doors are taller than wide.
Art doorShape(Figure shape, double size, const Style& style) {
  const Art art = figure(shape, size, style);
  // A quarter turn swaps width and height, and these two shapes alone are also enlarged by 1.14.
  // Since the frame and the panel both pass through here, they stay in proportion: a panel asked
  // for at 0.72 of the frame's size is still 0.72 of it after turning.
  return shape == Rectangle || shape == Oval ? art.turned(90).scaled(1.14) : art;
}

Art castleWall(Color stone) {
  // The height is worked out from the ground line, so the wall ends exactly there even if that
  // line moves.
  constexpr Rect wall{270, 250, 970, Openings::groundLine - 250};
  Art art = Art().rect(wall, stone, 8);
  // The battlements start 50 above the wall and are 70 high, so they reach 20 into it and leave no
  // seam in the same stone colour.
  for (const Rect tooth : columnsOf({wall.x, wall.y - 50, wall.width, 70}, 8, 52)) {
    art.rect(tooth, stone, 8);
  }
  // The rows of dashes are 70 apart while the shift repeats every 60, which staggers the joints.
  // The first row, at y 290, is shifted by 50, the next, at 360, by 0, and the one at 430 by 10.
  for (double y = wall.y + 40; y < wall.bottom(); y += 70) {
    art.line({wall.x + 20 + std::fmod(y, 60), y}, {wall.right() - 20, y},
             stroke(stone.darker(0.07), 5).dashed(70));
  }
  // Starts 4 above the wall's lower edge and juts out 14 on either side, hence the 28 added to its
  // width.
  return art.rect({wall.x - 14, wall.bottom() - 4, wall.width + 28, 24}, stone.darker(0.18), 10);
}

PracticeMovie doors() {
  const auto scene = [](std::vector<Figure> shapes, Color stone, Color paint, const char* host) {
    // Gives the closed and the open door the same outline and size, so that only the inside
    // differs when one takes the place of the other.
    const auto framed = [=](Figure shape, Color inside) {
      return doorShape(shape, Openings::size, Style(inside).outlined(0x8A5A33, 14));
    };
    // Copies what it uses, so it stays valid after the scene function has returned. The knob's
    // lower edge is at y 20 + 13 = 33, where the stroke below it begins.
    const auto closed = [=](Figure shape) {
      return framed(shape, paint)
          .add(doorShape(shape, Openings::size * 0.72, stroke(paint.darker(0.16), 6)))
          .circle({30, 20}, 13, Style(colors::sun).outlined(0x8A5A33, 3))
          .path("M30 33V52", stroke(0x8A5A33, 6));
    };
    return chooseOpening({Rectangle, std::move(shapes), castleWall(stone), closed,
                          [=](Figure shape) { return framed(shape, 0xFFE9A8); },
                          picture(host, 140)});
  };
  return PracticeMovie(Backdrop::Meadow, wording::practiceA)
      .scenes({scene({Circle, Rectangle, Triangle}, 0xF3DFC1, colors::red, "cat"),
               scene({Rectangle, Oval, Hexagon}, 0xDCE3F2, colors::blue, "dog"),
               scene({Trapezoid, Circle, Rectangle}, 0xF9D9D9, colors::green, "rabbit"),
               scene({Oval, Triangle, Rectangle}, 0xE6DDF6, colors::orange, "penguin")});
}

Art rabbit(Figure mouth, Color fur, Color shirt) {
  const Style coat = Style(fur).outlined(fur.darker(0.22), 4);
  // One ear, one foot and one arm, all on the right. Mirroring supplies the left ones, so a change
  // here alters both sides alike.
  const Art half = Art()
                       .add(Art().ellipse({}, {30, 82}, coat).ellipse({0, 6}, {15, 58}, 0xFFC2CE),
                            Pose{{52, -150}, 1, 1, 10})
                       .ellipse({48, 238}, {40, 20}, coat)
                       .ellipse({88, 152}, {20, 34}, coat);
  // Made for the right side like the limbs. The glint lies 3 further out than the eye's centre, so
  // in the mirrored copy it lies further out as well.
  const Art cheek = Art()
                        .circle({46, -38}, 11, colors::ink)
                        .circle({49, -42}, 4, colors::white)
                        .path("M72 -4L112 -12M74 8L114 10", stroke(fur.darker(0.35), 3));
  // The order is the layering: the limbs come first, so that the shirt covers their inner edges
  // and the head covers the roots of the ears and the top of the shirt. The mouth is last, on top
  // of the face. A triangular mouth is smaller, 80 instead of 92, and sits 10 lower than the
  // others.
  return Art()
      .add(half)
      .add(half.mirrored())
      .rect({-78, 90, 156, 144}, shirt, 54)
      .ellipse({}, {124, 112}, coat)
      .add(cheek)
      .add(cheek.mirrored())
      .path("M-10 -24H10L0 -13Z", Style(0xFF8FA3).outlined(0xFF8FA3, 6))
      .add(figure(mouth, mouth == Triangle ? 80 : 92, Style(colors::red).outlined(0xB93A3A, 5)),
           Point{0, mouth == Triangle ? 58 : 48});
}

PracticeMovie rabbits() {
  const auto scene = [](const std::vector<Figure>& mouths, Color fur, Color shirt) {
    const auto draw = [=](Figure mouth) { return rabbit(mouth, fur, shirt); };
    return pickShape(Rectangle, mouths, draw, Display::Ground);
  };
  // Of the movies in this course only this one hands Feedback::PerChoice to its scenes.
  return PracticeMovie(Backdrop::Farm, wording::practiceB)
      .scenes({scene({Rectangle, Circle, Triangle}, colors::white, colors::blue),
               scene({Oval, Heart, Rectangle}, 0xE9E4EE, colors::orange),
               scene({Triangle, Rectangle, Oval}, 0xFBE6C8, colors::purple),
               scene({Circle, Trapezoid, Rectangle}, 0xFFF0F3, colors::sun)},
              Feedback::PerChoice);
}

Art biscuit(Figure shape, Color dough, Color icing, Color crumbs) {
  constexpr double size = 200;
  // A darker copy, 8 lower, lies under the biscuit and shows as its thick edge. It has to be drawn
  // before the dough.
  Art art = figure(shape, size, dough.darker(0.2)).moved({0, 8});
  art.add(figure(shape, size, dough)).add(figure(shape, size * 0.8, icing));
  // The crumbs stand at fixed places whatever the shape, so they must stay close enough to the
  // middle to fit on the icing of each one, which is 160 in size.
  for (const Point at : {Point{0, 0}, {-34, -18}, {34, -18}, {-28, 26}, {28, 26}}) {
    art.circle(at, 7, crumbs);
  }
  return art;
}

PracticeMovie biscuits() {
  const auto scene = [](const std::vector<Figure>& shapes, Color dough, Color icing, Color crumbs) {
    // The lambda copies the three colours. No display is passed here, unlike for the rabbits, so
    // pickShape uses its default.
    return pickShape(Rectangle, shapes,
                     [=](Figure shape) { return biscuit(shape, dough, icing, crumbs); });
  };
  return PracticeMovie(Backdrop::Shop, wording::practiceC)
      .scenes({scene({Circle, Star, Rectangle}, 0xE5A857, 0xF2C57C, 0xA9713C),
               scene({Rectangle, Heart, Oval}, 0xE9B96E, 0xFFB3C1, colors::white),
               scene({Triangle, Rectangle, Hexagon}, 0x7A4B2E, 0x94603C, 0xFFF1D6),
               scene({Rectangle, Trapezoid, Circle}, 0xE9B96E, 0xB8DB86, 0x6B4226)});
}

const CourseRecipe course(22, doors, rabbits, biscuits);

}  // namespace
}  // namespace kit::courses
