// Course 12, in front and behind: a queue, a race and moles around 豆豆.
#include "courses/Cast.h"
#include "courses/Practice.h"
#include "facts/module_Math/GamemodelUI/courses/course12/Wording.h"

namespace kit::courses {
namespace {

namespace wording = course12::wording;

enum class Heading { Left, Right };

/// Three animals on their way to `goal`. The emoji set's animals face left.
Scene procession(Heading heading, const std::array<const char*, 3>& firstToLast, const Art& goal) {
  constexpr double ground = 620;
  constexpr double middle = 760;
  constexpr double step = 240;
  const double ahead = heading == Heading::Left ? -1 : 1;
  const auto place = [&](double steps) { return Point{middle + ahead * steps * step, ground}; };
  const auto animal = [&](int index) {
    return onGround(picture(firstToLast[index], 100).fitted({205, 205}).scaled(-ahead, 1));
  };
  Scene scene;
  // Up and away from the line, where he cannot be taken for one of it, and where the backdrop's
  // props would stand: the movies take it bare.
  scene.mascotAt = Point{130, 440};
  scene.mascotSize = 170;
  scene.add(goal.scaled(-ahead, 1), place(1.6));
  scene.add(arrow(560, colors::white).scaled(ahead, 1), place(-1.5) + Point{0, 90});
  scene.add(animal(1), place(-0.45));
  return scene.choice("btn1", animal(0), place(0.55)).choice("btn2", animal(2), place(-1.45));
}

PracticeMovie queue() {
  const auto scene = [](Heading heading, const char* first, const char* last) {
    return procession(heading, {first, "monkey", last}, onGround(picture("house", 240)));
  };
  PracticeMovie movie(bareBackdrop(Backdrop::Forest), wording::practiceA);
  movie.add(Art().rect({250, 580, 1100, 170}, 0xE3C68F, 85));
  return movie.scenes(
      {scene(Heading::Left, "rabbit", "pig"), scene(Heading::Right, "dog", "ewe"),
       scene(Heading::Right, "turtle", "cat"), scene(Heading::Left, "elephant", "duck")},
      Feedback::InScene);
}

PracticeMovie race() {
  const auto scene = [](Heading heading, const char* first, const char* last) {
    Art finish;
    for (int square = 0; square < 12; ++square) {
      finish.rect({square % 2 * 30 - 30, square / 2 * 30 - 50, 30, 30},
                  (square + square / 2) % 2 == 0 ? colors::ink : colors::white);
    }
    finish.line({0, -50}, {0, -250}, stroke(colors::ink, 8))
        .polygon({{0, -250}, {-96, -214}, {0, -178}}, colors::red);
    return procession(heading, {first, "tiger", last}, finish);
  };
  PracticeMovie movie(bareBackdrop(Backdrop::Meadow), wording::practiceB);
  movie.add(Art().rect({-20, 566, 1320, 188}, Style(0xE8896B).outlined(colors::white, 8)));
  return movie.scenes(
      {scene(Heading::Right, "horse", "pig"), scene(Heading::Left, "kangaroo", "dog"),
       scene(Heading::Left, "rabbit", "zebra"), scene(Heading::Right, "deer", "turtle")},
      Feedback::InScene);
}

/// Its lower edge is on the origin.
Art mole(bool isLaughing) {
  constexpr Color fur = 0x8A6A55;
  Art art = Art().rect({-54, -132, 108, 180}, fur, 54).ellipse({0, -60}, {32, 26}, 0xE8CBB0);
  for (const int side : {-1, 1}) {
    const Point eye{side * 22, -92};
    art.add(isLaughing ? Art().path("M-8 3Q0 -9 8 3", stroke(colors::ink, 5))
                       : Art().circle({}, 8, colors::ink).circle({2, -3}, 3, colors::white),
            eye);
    art.line({side * 24, -62}, {side * 48, -68}, stroke(colors::ink, 2))
        .line({side * 24, -56}, {side * 48, -52}, stroke(colors::ink, 2))
        .ellipse({side * 36, -12}, {18, 13}, 0xFFB3A7);
  }
  return art.ellipse({0, -70}, {14, 10}, 0xFF8FA0).rect({-8, -54, 16, 13}, colors::white, 3);
}

Timeline hole() {
  constexpr int up = 16;
  constexpr int laugh = up + 1;
  constexpr int last = laugh + 36;
  const auto aboveGround = [](Timeline clip) { return clip.mask({-90, -170, 180, 176}); };
  Timeline rising(up);
  rising.add(mole(false), {0, 140}).moveTo(1, up - 2, {}, Ease::OutBack);
  Timeline laughing(18);
  laughing.add(mole(true)).hop(1, 24, 16);

  Timeline clip(last);
  clip.add(Art().ellipse({0, 4}, {104, 36}, 0xB98A56).ellipse({}, {80, 22}, 0x4A3728));
  clip.add(aboveGround(rising.stopOn(up))).during(2, up);
  clip.add(aboveGround(laughing)).from(laugh);
  clip.add(Art().path("M-82 0Q0 18 82 0Q70 36 0 38Q-70 36 -82 0Z", 0xB98A56));
  clip.add("btn", Timeline().touchArea({-100, -130, 200, 170}).asButton());
  return clip.label("animation", laugh).stopOn(1).stopOn(up).stopOn(last);
}

/// A sign by 豆豆 with an arrow the way that `word` means: 豆豆 faces the child, so his front is
/// the near row.
Art directionSign(const char* word, double towardsChild) {
  return Art()
      .add(arrow(96, colors::white).turned(towardsChild * 90), Point{0, towardsChild * 44})
      .add(disc(64, colors::orange, Art().text(word, {}, 36, colors::white)));
}

PracticeMovie moles() {
  constexpr double middle = 640;
  constexpr Color soil = 0xD8B27C;
  Scene scene;
  // Each row of holes lies in a bed of its own, so that a hole is plainly in front of 豆豆 or
  // behind him: any hole of the asked row is the answer.
  scene.add(Art().rect({110, 668, 1060, 124}, soil, 62).rect({200, 246, 880, 112}, soil, 56));
  scene.add(directionSign("前", 1), {middle + 170, 500});
  scene.add(directionSign("后", -1), {middle - 170, 540});
  scene.mascotAt = Point{middle, 566};
  scene.mascotSize = 200;
  for (int column = -1; column <= 1; ++column) {
    scene.holder(concat("mc", column + 2), hole(), {middle + column * 360, 734});
    scene.holder(concat("mc", column + 5), hole(), {middle + column * 270, 312});
  }
  const Art field = sky()
                        .add(hill(200, 26, 0xBDE8A4))
                        .add(hill(250, -14, 0x95D878))
                        .add(hill(600, 12, 0x7CCB62))
                        .add(onGround(picture("deciduous-tree", 170)), {110, 330})
                        .add(onGround(picture("evergreen-tree", 170)), {1180, 330});
  return PracticeMovie(field, wording::practiceC).scene(scene);
}

const CourseRecipe course(12, queue, race, moles);

}  // namespace
}  // namespace kit::courses
