// Course 28, near and far: turtles, toys and cars.
#include "courses/Exhibits.h"
#include "facts/module_Math/GamemodelUI/courses/course28/Wording.h"

namespace kit::courses {
namespace {

namespace wording = course28::wording;

/// Something that stands on the ground at `at`.
struct Standing {
  Art art;
  Point at;
};

/// Whether the straight trail from `from` to `to` runs through `area`.
bool crosses(Point from, Point to, Rect area) {
  constexpr int steps = 64;
  for (int step = 0; step <= steps; ++step) {
    if (area.contains(from + (to - from) * (static_cast<double>(step) / steps))) {
      return true;
    }
  }
  return false;
}

/// "btn1" is the nearer of the two and "btn2" the farther. A dotted trail leads to each; the trail
/// to the farther one may not run under the nearer, or it would look as if it were on the way.
Scene nearAndFar(Point anchor, const Standing& one, const Standing& other, Color trail) {
  const auto names = greaterFirstNames((other.at - anchor).length(), (one.at - anchor).length());
  const bool oneIsNearer = names[0] == "btn1";
  const Standing& nearer = oneIsNearer ? one : other;
  const Standing& farther = oneIsNearer ? other : one;
  if (crosses(anchor, farther.at, onGround(nearer.art).bounds().moved(nearer.at))) {
    throw BuildError("the trail to the farther thing at (", farther.at.x, ", ", farther.at.y,
                     ") runs under the nearer one at (", nearer.at.x, ", ", nearer.at.y, ')');
  }
  Scene scene;
  for (int index = 0; const auto& [art, at] : {one, other}) {
    scene.add(Art().line(anchor, at, stroke(trail, 12).dashed(10)));
    // The pictures face left; each is to face the anchor.
    scene.choice(names[index++], onGround(at.x < anchor.x ? art.mirrored() : art), at);
  }
  return scene;
}

PracticeMovie turtles() {
  const auto scene = [](Point mascotAt, Point oneAt, Point otherAt) {
    Scene beach = nearAndFar(mascotAt, {turtle(200), oneAt}, {turtle(200), otherAt}, 0xD9A95B);
    beach.mascotAt = mascotAt;
    return beach;
  };
  return PracticeMovie(Backdrop::Beach, wording::practiceA)
      .scenes(
          {scene({150, 660}, {430, 740}, {950, 540}), scene({1120, 750}, {190, 480}, {800, 580}),
           scene({420, 640}, {150, 690}, {1130, 740}), scene({900, 660}, {140, 620}, {1150, 750})});
}

PracticeMovie toys() {
  const auto scene = [](Point girlAt, const char* one, Point oneAt, const char* other,
                        Point otherAt) {
    Scene room =
        nearAndFar(girlAt, {picture(one, 160), oneAt}, {picture(other, 160), otherAt}, 0xC48A4E);
    room.add(onGround(schoolchild("girl-light", 0xF088A8, 270)), girlAt);
    room.add(lozenge("小美", {110, 46}, 0xF088A8), girlAt - Point{0, 306});
    return room;
  };
  return PracticeMovie(Backdrop::Room, wording::practiceB)
      .scenes({scene({370, 680}, "teddy-bear", {610, 570}, "drum", {1090, 560}),
               scene({1080, 700}, "robot", {370, 560}, "soccer-ball", {820, 590}),
               scene({940, 640}, "locomotive", {350, 730}, "nesting-dolls", {1150, 700}),
               scene({570, 620}, "yo-yo", {370, 700}, "small-airplane", {1160, 750})});
}

/// The monkey waits on the pavement, and the cars keep to the road.
PracticeMovie cars() {
  const auto scene = [](double monkeyX, const char* one, double oneX, const char* other,
                        double otherX) {
    constexpr double pavementLine = 590;
    constexpr double roadLine = 770;
    const Point monkeyAt{monkeyX, pavementLine};
    Scene street = nearAndFar(monkeyAt, {picture(one, 210), {oneX, roadLine}},
                              {picture(other, 210), {otherX, roadLine}}, colors::orange);
    street.add(onGround(picture("monkey", 190)), monkeyAt);
    return street;
  };
  return PracticeMovie(Backdrop::Street, wording::practiceC)
      .scenes({scene(880, "taxi", 350, "automobile", 1120),
               scene(700, "police-car", 470, "bus", 1150),
               scene(540, "ambulance", 350, "pickup-truck", 1160),
               scene(960, "fire-engine", 340, "minibus", 1150)});
}

const CourseRecipe course(28, turtles, toys, cars);

}  // namespace
}  // namespace kit::courses
