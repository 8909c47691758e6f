// Course 13, left and right, which are always the child's own.
#include "courses/Cast.h"
#include "courses/Practice.h"
#include "facts/module_Math/GamemodelUI/courses/course13/Wording.h"

namespace kit::courses {
namespace {

namespace wording = course13::wording;

enum class Side { Left, Right };

constexpr double ground = 680;
// On the farm 豆豆 watches from far behind the puppy, so that he is on neither side of it and
// cannot be taken for the one on its left or its right.
constexpr double behindThePuppy = 430;

/// Someone on each side of the place `middle`.
Scene flanked(double middle, double distance, const Named& left, const Named& right) {
  Scene scene;
  // Signs say that left and right are the child's own.
  for (const auto& [word, side] : {std::pair{"左", -1}, {"右", 1}}) {
    const Point sign{middle + side * 60, ground + 76};
    scene.add(Art()
                  .add(arrow(90, colors::white).scaled(side, 1), Point{side * 44, 0})
                  .add(disc(64, colors::orange, Art().text(word, {}, 36, colors::white))),
              sign);
  }
  return scene.choice(left.name, onGround(left.art), {middle - distance, ground})
      .choice(right.name, onGround(right.art), {middle + distance, ground});
}

PracticeMovie landmarks() {
  const auto scene = [](const char* landmark, Side asked, const Art& left, const Art& right) {
    constexpr double middle = 750;
    const auto names = answerNames({asked == Side::Left, asked == Side::Right});
    Scene row = flanked(middle, 320, {names[0], left}, {names[1], right});
    row.add(onGround(standingPicture(landmark, 380)), {middle, ground});
    // 豆豆 stays away: anywhere in the field he would stand on one side of the house or the tree.
    row.mascotAt.reset();
    return row;
  };
  const auto boy = [](Color shirt) { return schoolchild("boy-light", shirt, 290); };
  const auto girl = [](Color shirt) { return schoolchild("girl-light", shirt, 290); };
  const Art lawn = sky()
                       .add(cloud(124), {152, 196})
                       .add(cloud(96), {1120, 190})
                       .add(hill(400, 40, 0xBDE8A4))
                       .add(hill(500, -24, 0x95D878));
  return PracticeMovie(lawn, wording::practiceA, Voicing::Crosswise)
      .scenes({scene("house", Side::Right, boy(colors::blue), girl(colors::red)),
               scene("house", Side::Left, girl(colors::purple), boy(colors::orange)),
               scene("deciduous-tree", Side::Right, girl(colors::sun), boy(colors::red)),
               scene("deciduous-tree", Side::Left, boy(colors::purple), girl(colors::blue))},
              Feedback::InScene);
}

PracticeMovie besidePuppy() {
  const auto scene = [](double middle, const char* left, const char* right) {
    const auto animal = [](const char* name) { return picture(name, 100).fitted({220, 220}); };
    Scene row = flanked(middle, 290, {"btn2", animal(left)}, {"btn1", animal(right)});
    row.add(onGround(animal("dog")), {middle, ground});
    row.mascotAt = Point{middle, behindThePuppy};
    row.mascotSize = 130;
    return row;
  };
  return PracticeMovie(Backdrop::Farm, wording::practiceB, Voicing::Crosswise)
      .scenes({scene(700, "turtle", "rooster"), scene(810, "pig", "rabbit"),
               scene(750, "duck", "cow"), scene(790, "ewe", "monkey")});
}

PracticeMovie classmates() {
  const auto scene = [](double middle, const Art& left, const Art& right) {
    Scene row = flanked(middle, 320, {"btn2", left}, {"btn1", right});
    // Turned away, looking where the child looks: his own left is then the child's left too.
    row.mascotAt = Point{middle, ground};
    row.mascotSize = 300;
    row.mascotFacing = Facing::Away;
    return row;
  };
  const auto pupil = [](const char* head, Color shirt) { return schoolchild(head, shirt, 350); };
  return PracticeMovie(Backdrop::Classroom, wording::practiceC, Voicing::Crosswise)
      .scenes({scene(640, pupil("girl-light", colors::red), pupil("boy-light", colors::blue)),
               scene(720, pupil("boy-light", colors::green), pupil("child-light", colors::orange)),
               scene(610, pupil("child-light", colors::blue), pupil("girl-light", colors::purple)),
               scene(680, pupil("boy-light", colors::sun), pupil("girl-light", colors::green))});
}

const CourseRecipe course(13, landmarks, besidePuppy, classmates);

}  // namespace
}  // namespace kit::courses
