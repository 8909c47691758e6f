// Course 4, ordering by size, length and height: mushrooms, vehicles and animals in rows.
#include "courses/Practice.h"
#include "facts/module_Math/GamemodelUI/courses/course4/Wording.h"

namespace kit::courses {
namespace {

namespace wording = course4::wording;

// Builds three movies about finding the row that stands in order. Each scene gives orderRows a
// direction, a function that draws one thing from a number, and rows of numbers, so the same
// number decides both the order and the size seen. Mushrooms and animals are to fall in size,
// vehicles to rise in length. Exactly one row in each scene follows the direction, and edits to
// the rows must keep it so.
PracticeMovie mushrooms() {
  const auto scene = [](const Art& mushroom, const std::vector<std::vector<double>>& rows) {
    const auto draw = [&](double size) { return mushroom.fitted({size, size}); };
    return orderRows(Order::Falling, draw, rows);
  };
  const Art red = picture("mushroom", 100);
  const Art brown = picture("brown-mushroom", 100);
  return PracticeMovie(Backdrop::Meadow, wording::practiceA)
      .scenes({scene(red, {{140, 210, 80}, {210, 140, 80}}),
               scene(brown, {{210, 140, 80}, {80, 140, 210}}),
               scene(red, {{200, 150, 105, 65}, {200, 65, 150, 105}}),
               scene(brown, {{105, 200, 65, 150}, {200, 150, 105, 65}})});
}

// Bus and Train share the body with windows, Lorry and Tanker the cab with a load behind it;
// within a pair only the rounding of the corners differs.
enum class Vehicle { Bus, Lorry, Train, Tanker };

/// All of one height, facing left; the longer, the more windows and wheels.
Art vehicle(Vehicle kind, Color color, double length) {
  constexpr double height = 96;
  constexpr double cab = 56;
  constexpr Color glass = 0xDDF3FB;
  Art art;
  if (kind == Vehicle::Bus || kind == Vehicle::Train) {
    art.rect({0, -height, length, height}, color, kind == Vehicle::Bus ? 20 : 36);
    // The fraction is cut off: lengths of 130, 240 and 390 give 2, 4 and 7 windows.
    const int windows = static_cast<int>(length / 50);
    for (const Rect pane : columnsOf({14, -height + 18, length - 28, 34}, windows, 8)) {
      art.rect(pane, glass, 8);
    }
    art.rect({2, -32, length - 4, 8}, colors::white);
  } else {
    // The load begins 4 behind the cab and ends at y -14, 2 below the top of the chassis, which is
    // drawn later and covers the seam.
    art.rect({cab + 4, -height, length - cab - 4, height - 14}, color,
             kind == Vehicle::Tanker ? 40 : 8)
        .rect({0, -76, cab, 76}, color.darker(0.2), 16)
        .rect({8, -66, 32, 28}, glass, 8)
        .rect({0, -16, length, 16}, 0x6B7280, 6);
  }
  // Length 390 gives 4 wheels, but 130 would give 1. The minimum of 2 also keeps the division by
  // wheels - 1 below from being by zero.
  const int wheels = std::max(2, static_cast<int>(length / 90));
  for (int index = 0; index < wheels; ++index) {
    // The first hub is 30 from the front and the last 30 from the back, with the others spread
    // evenly: at length 390 they lie at 30, 140, 250 and 360.
    const Point hub{30 + index * (length - 60) / (wheels - 1), 2};
    art.circle(hub, 19, colors::ink).circle(hub, 8, colors::grey);
  }
  return art;
}

PracticeMovie vehicles() {
  constexpr double small = 130;
  constexpr double medium = 240;
  constexpr double large = 390;
  const auto scene = [](Vehicle kind, Color color, const std::vector<std::vector<double>>& rows) {
    const auto draw = [=](double length) { return vehicle(kind, color, length); };
    return orderRows(Order::Rising, draw, rows);
  };
  return PracticeMovie(Backdrop::Street, wording::practiceB)
      .scenes(
          {scene(Vehicle::Bus, colors::sun, {{small, medium, large}, {medium, large, small}}),
           scene(Vehicle::Lorry, colors::blue, {{large, medium, small}, {small, medium, large}}),
           scene(Vehicle::Train, colors::green, {{small, large, medium}, {small, medium, large}}),
           scene(Vehicle::Tanker, colors::red, {{small, medium, large}, {large, small, medium}})});
}

PracticeMovie animals() {
  constexpr double tall = 220;
  constexpr double medium = 145;
  constexpr double low = 80;
  const auto scene = [](const std::map<double, std::string>& cast,
                        const std::vector<std::vector<double>>& rows) {
    // The height is also the key to the animal. Finding it by an exact double works because cast
    // and rows use the same constants; a height without an animal makes at() throw.
    const auto draw = [&](double height) {
      // The width allowed is that of the whole board, so the height is what limits the picture,
      // and a long animal is not shrunk below the height it is ordered by.
      return picture(cast.at(height), 100).fitted({board.width, height});
    };
    Scene lines = orderRows(Order::Falling, draw, rows);
    // The scenes give up their own mascot because the movie adds one for all of them, and
    // otherwise two would be seen.
    lines.mascotAt.reset();
    return lines;
  };
  PracticeMovie movie(Backdrop::Forest, wording::practiceC);
  // The onlooker, whom the application itself sets cheering.
  Timeline people = selfResting();
  addFeedbackMascot(people);
  movie.add("people", people).passive();
  return movie.scenes({scene({{tall, "giraffe"}, {medium, "zebra"}, {low, "rabbit"}},
                             {{tall, medium, low}, {medium, tall, low}}),
                       scene({{tall, "elephant"}, {medium, "ewe"}, {low, "baby-chick"}},
                             {{low, medium, tall}, {tall, medium, low}}),
                       scene({{tall, "two-hump-camel"}, {medium, "dog"}, {low, "chipmunk"}},
                             {{tall, low, medium}, {tall, medium, low}}),
                       scene({{tall, "horse"}, {medium, "penguin"}, {low, "hedgehog"}},
                             {{tall, medium, low}, {low, tall, medium}})},
                      Feedback::PerChoice);
}

const CourseRecipe course(4, mushrooms, vehicles, animals);

}  // namespace
}  // namespace kit::courses
