/*
 * Stands the choices side by side on one ground line and gives each its own feedback clip, on a
 * frame of "effects" labelled with the name of its button.
 */
#include "courses/Openings.h"

namespace kit::courses {

Scene chooseOpening(const Openings& openings) {
  using namespace feedback;
  const auto choices = choicesOf(openings.wanted, openings.shapes, openings.closed);
  const auto places = columnsOf(playArea.grown(-20), 3, 0);
  Scene scene;
  scene.add(openings.wall);
  Timeline effects(4);
  for (int index = 0, wrongOnes = 0; const auto& [answer, art] : choices) {
    // A shape that reaches 105 below its origin is placed at 535, so that its foot touches 640.
    const Point at{places.at(index).centre().x, Openings::groundLine - art.bounds().bottom()};
    // The path climbs through "effects" and the foreground to the scene, which has a "reaction"
    // only when finished without `InScene`.
    Timeline effect = feedbackFor("../../../reaction");
    std::string name = answer;
    if (answer == "rightBtn") {
      effect.add(openings.open(openings.wanted), at).fadeIn(right).until(rightOver);
      effect.add(openings.find, at + Point{0, 16})
          .popIn(right + 8)
          .hop(right + 24, 24)
          .until(rightOver);
    } else {
      name += concat(++wrongOnes);
      effect.add(picture("locked", 96), at).popIn(wrong).sway(wrong + 12, 14);
    }
    scene.choice(name, art, at);
    // Frame 1 stays empty for rest, so the first choice gets frame 2.
    const int frame = ++index + 1;
    effects.label(name, frame).add("effect", effect).on(frame);
  }
  scene.foreground.add("effects", effects.stopOn(1));
  return scene;
}

}  // namespace kit::courses
