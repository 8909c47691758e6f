// Course 9, day and night: what 豆豆 does, the two sides of the globe, and who is awake.
#include "courses/Cast.h"
#include "courses/Practice.h"
#include "courses/TimesOfDay.h"
#include "facts/module_Math/GamemodelUI/courses/course9/Wording.h"

namespace kit::courses {
namespace {

namespace wording = course9::wording;

using enum TimeOfDay;

PracticeMovie mascotsDay() {
  const Art happy = mascot(Mood::Cheering, 220);
  const Art pointing = mascot(Mood::Pointing, 220);
  // The line is added to a copy, so `pointing` stays without it for the pictures that use it
  // below. It ends at (150, -170), close to where the kite is put.
  const Art kiteLine = Art(pointing).line({108, -104}, {150, -170}, stroke(colors::white, 3));
  // The trailing `true` goes with the two pictures made from `mascotAsleep`; a further sleeping
  // one would need it as well.
  return timesOfDay(Backdrop::Meadow, wording::practiceA, Day,
                    {{Day, withProp(happy, "soccer-ball", 100, {140, -44})},
                     {Day, withProp(kiteLine, "kite", 110, {170, -196})},
                     {Day, withProp(pointing, "playground-slide", 170, {170, -74})},
                     {Day, withProp(pointing, "butterfly", 96, {170, -160})},
                     {Night, mascotAsleep(), true},
                     {Night, withProp(pointing, "telescope", 160, {170, -72})},
                     {Night, withProp(happy, "red-paper-lantern", 116, {130, -100})},
                     {Night, withProp(mascotAsleep(), "teddy-bear", 84, {150, -160}), true}});
}

enum class Side { Left, Right };

/// The sun stands on one side, and its light sweeps across to the half that faces it.
Scene sunAndEarth(Side sunSide, const std::string& continents) {
  constexpr double radius = 220;
  constexpr double sunDistance = 500;
  constexpr int sweep = framesIn(1.3);
  constexpr Color night{0x10143C, 0.72};
  // A sign that mirrors the whole scene. With the sun on the left it is -1, which puts the globe
  // at x 955 and the sun at 455; on the right they are at 555 and 1055.
  const double toSun = sunSide == Side::Left ? -1 : 1;
  const Point earth{755 - toSun * 200, 460};
  const Point sun = earth + Point{toSun * sunDistance, 0};
  const Art land = picture(continents, 100).fitted({2 * radius, 2 * radius});
  // The path is the right half of a disc, from the top clockwise to the bottom. A `side` of -1
  // flips it to the left.
  const auto shade = [&](double side) {
    return Art()
        .path(concat("M0 ", -radius, 'A', radius, ' ', radius, " 0 0 1 0 ", radius, 'Z'), night)
        .scaled(side, 1);
  };
  // Masks the full face down to one half and keeps the origin at the globe's centre. Two halves
  // placed at the same point therefore meet without a gap.
  const auto half = [&](double side, const Art& face) {
    Timeline clip;
    clip.add(face);
    return clip.mask({side < 0 ? -radius : 0, -radius, radius, 2 * radius});
  };

  Scene scene;
  scene.add(picture("sun-with-face", 250), sun);
  // The half facing the sun is one choice, and the other half, with the shade painted on, is the
  // second.
  scene.choice("bai_btn", half(toSun, land), earth);
  scene.choice("hei_btn", half(-toSun, Art(land).add(shade(-toSun))), earth);

  // Golden rays that stop short of the globe, so that nothing veils either half of it.
  constexpr double sunEdge = 140;
  // Comes to 116. With the sun on the left the rays start at x 595 and end at 711, 24 short of the
  // globe's edge at 735.
  const double reach = sunDistance - sunEdge - radius - 24;
  Art beam;
  for (const double spread : {-0.6, 0.0, 0.6}) {
    beam.line({0, spread * 60}, {reach, spread * radius}, stroke(colors::sun, 12));
  }
  const Point source = sun - Point{toSun * sunEdge, 0};
  Timeline light(sweep);
  // A second shade lies over the sunny half at first, so the globe starts out dark on both sides,
  // and fades during the latter half of the sweep. The beam is drawn pointing right; its x scale
  // of `-toSun` turns it towards the globe.
  light.add(shade(toSun), earth).fadeTo(sweep / 2, sweep, 0);
  light.add(beam).key(1, {source, -toSun * 0.05, 0.4}).key(sweep, {source, -toSun, 1}, Ease::Out);
  scene.foreground.add("light", light.stopOn(sweep));
  return scene;
}

PracticeMovie globe() {
  Art space = sky(0x23235E, 0x5B48A8).circle({135, 860}, 230, 0x8677D1);
  for (int star = 0; star < 70; ++star) {
    Random& random = Random::current();
    // Braces evaluate their contents from left to right, so x is drawn before y; the arguments of
    // a function call would have no such fixed order.
    space.circle({random.between(0, 1280), random.between(0, 800)}, 2,
                 colors::white.withAlpha(0.7));
  }
  return PracticeMovie(space, wording::practiceB)
      .scenes({sunAndEarth(Side::Left, "globe-showing-asia-australia"),
               sunAndEarth(Side::Right, "globe-showing-asia-australia"),
               sunAndEarth(Side::Left, "globe-showing-americas"),
               sunAndEarth(Side::Right, "globe-showing-europe-africa")},
              Feedback::InScene);
}

PracticeMovie animalsAwake() {
  const auto walking = [](const char* name) {
    return onGround(standingPicture(name, 190)).moved({20, 0});
  };
  // Raised by 170, which leaves room beneath for the flowers put at -40.
  const auto flying = [](const char* name) { return picture(name, 210).moved({10, -170}); };
  return timesOfDay(Backdrop::Forest, wording::practiceC, Day,
                    {{Day, walking("rooster")},
                     {Day, withProp(flying("honeybee"), "tulip", 100, {170, -40})},
                     {Day, withProp(flying("butterfly"), "sunflower", 100, {170, -40})},
                     {Day, walking("chipmunk")},
                     {Night, walking("owl")},
                     {Night, walking("hedgehog")},
                     {Night, flying("bat")},
                     {Night, walking("rat")}},
                    Setting::Untold);
}

const CourseRecipe course(9, mascotsDay, globe, animalsAwake);

}  // namespace
}  // namespace kit::courses
