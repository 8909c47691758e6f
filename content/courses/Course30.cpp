// Course 30, adding and taking away within 5: apples, mushroom houses and lily pads.
#include "courses/Sums.h"
#include "facts/module_Math/GamemodelUI/courses/course30/Wording.h"

namespace kit::courses {
namespace {

namespace wording = course30::wording;

// Sets up three practices of sums that share the same wording and differ in their look. A look
// bundles the board for the question, the pictures for the answers and the colours of the writing
// on them. The apples assemble their scene by hand, first slotScene and then addQuestion with the
// same look, while the other two pass theirs to plainSums and leapingSums.
PracticeMovie apples() {
  const Art blackboard =
      Art()
          .rect(Rect::around({}, {600, 200}), Style(colors::blackboard).outlined(0xD99B55, 16), 16)
          .rect({150, 80, 64, 12}, colors::white, 5);
  const Art apple = picture("red-apple", 250).moved({0, -26});
  const SumLook look{blackboard, colors::white, {apple, apple, apple}, colors::white};
  Scene scene = slotScene(look);
  addQuestion(scene.effect, look);
  return PracticeMovie(indoors(0xFDEBD3, 0xE8C895), wording::practices, Voicing::WholeCourse)
      .scene(scene)
      .darkBanner();
}

Art mushroomHouse(Color cap) {
  Art art = groundShadow(200).moved({0, 84});
  // The cap follows the stem so that it hides the stem's top. The stem ends at 86, where the
  // shadow lies at 84.
  art.rect({-76, -70, 152, 156}, Style(colors::cream).outlined(colors::sand, 5), 40)
      .path("M-124 -56Q-120 -176 0 -178Q120 -176 124 -56Q0 -36 -124 -56Z", cap);
  for (const Point spot : {Point{-66, -96}, {0, -138}, {62, -92}}) {
    art.circle(spot, 20, cap.lighter(0.65));
  }
  return art.moved({0, -14});
}

PracticeMovie mushrooms() {
  return plainSums(
      Backdrop::Forest, wording::practices,
      {signpost(colors::cream),
       colors::ink,
       {mushroomHouse(colors::red), mushroomHouse(colors::orange), mushroomHouse(colors::purple)},
       colors::ink,
       670});
}

PracticeMovie lilyPads() {
  // The blue wedge is painted over both ellipses and not cut out of them, so it keeps its colour
  // on any backdrop.
  const Art pad = Art()
                      .ellipse({0, 8}, {124, 76}, 0x2F9A4D)
                      .ellipse({}, {124, 76}, colors::green)
                      .polygon({{76, -8}, {128, -30}, {128, 8}}, 0x7FD2F2)
                      .add(picture("lotus", 70), Point{-96, -40});

  return leapingSums(Backdrop::Pond, wording::practices,
                     {signpost(colors::cream), colors::ink, {pad, pad, pad}, colors::white, 590},
                     {sittingFrog(124), {755, 734}, {0, -96}}, {1, 2, 3, 1});
}

const CourseRecipe course(30, apples, mushrooms, lilyPads);

}  // namespace
}  // namespace kit::courses
