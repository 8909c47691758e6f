// Course 28, near and far: turtles, toys and cars.
#include "app/module_Math/GamemodelUI/courses/course28/Wording.h"
#include "courses/Exhibits.h"

namespace kit::courses {
namespace {

namespace wording = course28::wording;

/// Something that stands on the ground at `at`.
struct Standing {
  Art art;
  Point at;
};

/// "btn1" is the nearer of the two and "btn2" the farther. A dotted trail leads to each.
Scene nearAndFar(Point anchor, const Standing& one, const Standing& other, Color trail) {
  const auto names = greaterFirstNames((other.at - anchor).length(), (one.at - anchor).length());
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
          {scene({150, 660}, {430, 740}, {950, 540}), scene({1120, 750}, {190, 480}, {830, 770}),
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
      .scenes({scene({370, 680}, "teddy-bear", {590, 750}, "drum", {1090, 560}),
               scene({1130, 700}, "robot", {370, 560}, "soccer-ball", {910, 760}),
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
      .scenes({scene(1140, "taxi", 380, "automobile", 950),
               scene(360, "police-car", 550, "bus", 1140),
               scene(540, "ambulance", 350, "pickup-truck", 1160),
               scene(960, "fire-engine", 340, "minibus", 1150)});
}

const CourseRecipe course(28, turtles, toys, cars);

}  // namespace
}  // namespace kit::courses
