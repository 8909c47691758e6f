// Course 11, above and below: in and under a tree, upstairs and downstairs, on and under a bridge.
#include "courses/Cast.h"
#include "courses/Practice.h"
#include "facts/module_Math/GamemodelUI/courses/course11/Wording.h"

namespace kit::courses {
namespace {

namespace wording = course11::wording;

constexpr double animalHeight = 150;

Art animal(const std::string& name) {
  return picture(name, 100).fitted({190, animalHeight}).standing();
}

/// Standing on the origin, with a bough to sit on at `bough` above it.
Art bigTree(Color leaves, double bough) {
  constexpr Color bark = 0xA9713C;
  Art art = Art().path("M-56 0Q-30 -120 -36 -330H36Q30 -120 56 0Z", bark);
  for (const Point tuft :
       {Point{-210, -400}, Point{210, -400}, Point{-100, -450}, Point{100, -450}, Point{0, -390}}) {
    art.circle(tuft, 132, leaves);
  }
  const Art branch = Art().path(concat("M0 -230Q30 ", 12 - bough, " 110 ", 12 - bough, "H230Q262 ",
                                       12 - bough, " 280 ", -20 - bough),
                                stroke(bark, 26));
  return art.add(branch)
      .add(branch.mirrored())
      .polygon({{-34, -200}, {0, -bough - 120}, {34, -200}}, bark);
}

PracticeMovie tree() {
  const auto scene = [](Color leaves, const char* above, double aboveAt, const char* below,
                        double belowAt) {
    constexpr Point foot{740, 730};
    constexpr double bough = 340;
    Scene picture;
    picture.add(bigTree(leaves, bough), foot);
    return picture.choice("shang_btn", animal(above), foot + Point{aboveAt, -bough})
        .choice("xia_btn", onGround(animal(below)), foot + Point{belowAt, 0});
  };
  return PracticeMovie(Backdrop::Meadow, wording::practiceA)
      .scenes({scene(0x5DBE62, "monkey", -150, "rabbit", 180),
               scene(0x8CCB55, "parrot", 150, "dog", -180),
               scene(0xF5C451, "owl", 140, "chipmunk", 190),
               scene(0x4FB585, "cat", -140, "rooster", -180)},
              Feedback::InScene);
}

PracticeMovie storeys() {
  const auto scene = [](Color wall, Color roof, double stairSide, const char* upstairs,
                        const char* downstairs) {
    constexpr Rect house{430, 270, 640, 480};
    constexpr Color beam = 0xC98A4B;
    const double middle = house.centre().x;
    const double floor = house.centre().y;
    Art art = Art().rect(house, Style(wall).outlined(beam, 16), 6);
    art.polygon({{house.x - 50, house.y}, {middle, house.y - 126}, {house.right() + 50, house.y}},
                Style(roof).outlined(roof, 12));
    for (int stair = 1; stair <= 6; ++stair) {
      const double y = house.bottom() - stair * 38;
      art.line({middle + stairSide * (stair * 36 + 50), y + 16}, {middle + stairSide * 296, y + 16},
               stroke(beam.lighter(0.3), 34));
    }
    art.line({house.x, floor}, {house.right(), floor}, stroke(beam, 18));
    art.add(picture("window", 110), {middle + stairSide * 190, house.y + 110});
    Scene picture;
    picture.add(art);
    const double x = middle - stairSide * 130;
    return picture.choice("shang_btn", animal(upstairs).scaled(1.15), {x, floor - 9})
        .choice("xia_btn", animal(downstairs).scaled(1.15), {x, house.bottom() - 8});
  };
  return PracticeMovie(Backdrop::Meadow, wording::practiceB)
      .scenes({scene(0xFFF3D6, colors::red, 1, "cat", "rabbit"),
               scene(0xE4F4FF, colors::blue, -1, "pig", "monkey"),
               scene(0xFFE9EC, colors::purple, 1, "penguin", "rooster"),
               scene(0xEAF8DC, colors::orange, -1, "chipmunk", "duck")},
              Feedback::PerChoice);
}

PracticeMovie bridge() {
  constexpr Point deck{760, 370};
  constexpr Point water{760, 690};
  constexpr Color stone = 0xD9B48C;
  Art place =
      sky().add(cloud(124), {152, 196}).add(cloud(96), {1120, 190}).add(hill(430, 30, 0xBDE8A4));
  place.add(hill(520, -10, 0x95D878))
      .path("M620 500H900L1120 800H400Z", gradient(0x8EDAF5, 0x62C3EE));
  for (int post = -4; post <= 4; ++post) {
    place.rect({deck.x + post * 90 - 8, deck.y - 60, 16, 64}, stone.darker(0.1), 6);
  }
  place.line(deck + Point{-360, -44}, deck + Point{360, -44}, stroke(stone.darker(0.1), 10));
  place.path("M250 700L380 370H1140L1270 700H1020Q1010 450 760 450Q510 450 500 700Z",
             Style(stone).outlined(stone.darker(0.25), 8));

  const auto cast = [](const char* button, const std::vector<std::string>& names,
                       const Art& beneath) {
    Timeline clip(static_cast<int>(names.size()));
    for (int frame = 1; const std::string& name : names) {
      clip.add(button, choiceButton(Art(beneath).add(animal(name).scaled(1.15)))).on(frame++);
    }
    return clip.stopOn(1);
  };
  const Art ripple = Art().ellipse({0, -10}, {130, 26}, stroke(0xC3ECFA, 6));
  Scene scene;
  scene.holder("mc1", cast("shang_btn", {"dog", "monkey", "ewe"}, {}), deck);
  scene.holder("mc2", cast("xia_btn", {"swan", "duck", "turtle"}, ripple), water);
  return PracticeMovie(place, wording::practiceC).scene(scene);
}

const CourseRecipe course(11, tree, storeys, bridge);

}  // namespace
}  // namespace kit::courses
