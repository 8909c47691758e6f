// Course 37, sets: the odd one among oranges, model vehicles and piglets.
#include "courses/Exhibits.h"
#include "facts/module_Math/GamemodelUI/courses/course37/Wording.h"

namespace kit::courses {
namespace {

namespace wording = course37::wording;

// Lays seven pictures out in a ring and makes the one outside a given set the right answer.
// oddOneOut derives the odd one from the set, puts the members down as ordinary choices and wraps
// the odd one in a clip that can carry it out of the ring. Two movies reach it through
// amongItsLike, which repeats one picture and replaces a single copy; the vehicles call it with
// mixed lists. The places inside the ring are fixed offsets from its centre, so they must be
// checked by hand when the radii change.
constexpr Point ringCentre{700, 470};
constexpr Size ringRadii{430, 290};
constexpr double memberSize = 170;

/// On frame 1 of the clip it is the right button; on frame 2 it leaves the ring.
Timeline stranger(const Art& art, Point place) {
  constexpr Point outside{1180, 700};
  constexpr int arrival = 22;
  Timeline leaving(arrival);
  // The clip is itself placed at `place`, so the move has to be the difference for the picture to
  // end at `outside`. From {560, 310}, for example, it moves by {620, 390}. The end lies at x
  // 1180, beyond the ring's right edge at 1130.
  leaving.add(art).moveBy(4, arrival, outside - place);
  Timeline clip(2);
  clip.add("rightBtn", choiceButton(art)).on(1);
  clip.add(leaving.stopOn(arrival)).on(2).passive();
  // Without this stop the clip would run on to frame 2 and the picture would leave before it was
  // chosen.
  return clip.stopOn(1);
}

/// Seven things in a ring, of which exactly one is no member of the set.
Scene oddOneOut(const Art& ring, const std::set<std::string>& members,
                const std::vector<std::string>& things) {
  constexpr Point places[] = {{-140, -160}, {130, -160}, {-270, 10}, {0, 0},
                              {270, 10},    {-130, 166}, {140, 166}};
  // The flags are worked out for the whole list first, because answerNames needs all of them to
  // hand out the button names.
  std::vector<bool> isOdd;
  isOdd.reserve(things.size());
  for (const std::string& thing : things) {
    isOdd.push_back(!members.contains(thing));
  }
  Scene scene;
  scene.add(ring, ringCentre);
  // The index runs beside the names and must stay below seven, the number of places.
  for (std::size_t index = 0; const std::string& name : answerNames(isOdd)) {
    const Art art = picture(things[index], memberSize).fitted({memberSize, 146});
    const Point at = ringCentre + places[index];
    // The index moves on here, so the drawing and the place above have to be read before this
    // test.
    if (isOdd[index++]) {
      // The name from the list is not used for the odd one: its button is already called rightBtn
      // inside the clip.
      scene.holder("mc", stranger(art, at), at);
    } else {
      scene.choice(name, art, at);
    }
  }
  return scene;
}

Art ring(Color inside, const Style& rim) {
  return Art().ellipse({}, ringRadii, inside).ellipse({}, ringRadii, rim);
}

/// Seven of `member`, but for one `stranger` in each scene.
std::vector<Scene> amongItsLike(const Art& ring, const std::string& member,
                                const std::vector<std::pair<std::string, int>>& strangers) {
  std::vector<Scene> scenes;
  for (const auto& [stranger, place] : strangers) {
    std::vector<std::string> things(7, member);
    // at() throws for a place outside 0 to 6 instead of writing past the seven things.
    things.at(place) = stranger;
    scenes.push_back(oddOneOut(ring, {member}, things));
  }
  return scenes;
}

PracticeMovie oranges() {
  const Art platter = ring(colors::white, stroke(0x8FCFF5, 22));
  return PracticeMovie(Backdrop::Shop, wording::practiceA)
      .scenes(amongItsLike(platter, "tangerine",
                           {{"red-apple", 1}, {"lemon", 5}, {"strawberry", 2}, {"pear", 6}}));
}

PracticeMovie vehicles() {
  // Whatever is missing here counts as odd, so a new vehicle in a scene must be added to the set
  // too, or that scene would have two right answers.
  const std::set<std::string> models{
      "automobile", "bus",        "airplane", "sailboat",    "locomotive",    "helicopter",
      "bicycle",    "police-car", "taxi",     "fire-engine", "motor-scooter", "delivery-truck"};
  const Art rug = ring(0xFFF8E7, stroke(0xC5B2F7, 22));
  return PracticeMovie(Backdrop::Room, wording::practiceB)
      .scenes({oddOneOut(rug, models,
                         {"teddy-bear", "bus", "airplane", "sailboat", "automobile", "bicycle",
                          "locomotive"}),
               oddOneOut(rug, models,
                         {"taxi", "helicopter", "police-car", "fire-engine", "drum", "bus",
                          "motor-scooter"}),
               oddOneOut(rug, models,
                         {"locomotive", "bicycle", "delivery-truck", "airplane", "police-car",
                          "house", "taxi"}),
               oddOneOut(rug, models,
                         {"sailboat", "fire-engine", "helicopter", "sauropod", "motor-scooter",
                          "automobile", "bus"})});
}

PracticeMovie piglets() {
  // The second rim lies on the same ellipse: dashes 24 wide look like posts, and the solid line of
  // 10 shows between them as the rail.
  const Art pen =
      ring(0xF6E3B4, stroke(0xD99B55, 10)).ellipse({}, ringRadii, stroke(0xB9814A, 24).dashed(6));
  return PracticeMovie(Backdrop::Farm, wording::practiceC)
      .scenes(amongItsLike(pen, "pig", {{"dog", 4}, {"ewe", 0}, {"cow", 6}, {"hippopotamus", 2}}));
}

const CourseRecipe course(37, oranges, vehicles, piglets);

}  // namespace
}  // namespace kit::courses
