/*
 * Lays out scenes that ask about an exhibit, together with the labels they use. `besideExhibit`
 * and `belowChart` line up the choices first, then add the exhibit and record its bounds in
 * `panels`; `addAskedThing` and `addTraveller` extend a scene that is already laid out.
 * `PromptCheck` stands apart and stops the build when a prompt and its scene disagree.
 */
#include "courses/Exhibits.h"

namespace kit::courses {

void PromptCheck::nextNames(const std::string& fact) {
  // A call uses up one prompt whether it matches or not, so there has to be one call for each
  // scene, in the order of the prompts.
  if (const std::string& prompt = _prompts.at(_next++); !contains(prompt, fact)) {
    throw BuildError("the scene for \"", fact, "\" has the prompt \"", prompt, '"');
  }
}

Art lettering(const std::string& text, double size, Color color) {
  return Art().text(text, {}, size, color, Face::Bold);
}

Art lozenge(const std::string& text, Size size, Color color) {
  return Art()
      .rect(Rect::around({}, size), color, size.height / 2)
      .add(lettering(text, size.height * 0.62, colors::white));
}

Art captioned(const Topic& topic, double size) {
  // Letters follow the picture within limits: size 136 gives about 29.6, while 100 is held at 25
  // and 200 at 34. Both offsets below depend on it, so larger letters push the picture higher.
  const double letters = std::clamp(size / 4.6, 25.0, 34.0);
  return Art()
      .add(topic.art.fitted({size, size}), Point{0, -letters * 0.7})
      .text(topic.name, {0, size / 2 + letters * 0.2}, letters, colors::ink);
}

std::vector<Rect> quartersOf(Rect area) {
  std::vector<Rect> boxes;
  for (const Rect row : rowsOf(area, 2)) {
    std::ranges::copy(columnsOf(row, 2), std::back_inserter(boxes));
  }
  return boxes;
}

Scene fourCards(const std::vector<Named>& choices, Rect area) {
  Scene scene;
  for (std::size_t index = 0; const Rect box : quartersOf(area)) {
    // Fewer than four choices throw `std::out_of_range`; any beyond the fourth are left out.
    const Named& choice = choices.at(index++);
    scene.card(choice.name, choice.art.centred(), box);
  }
  return scene;
}

Scene besideExhibit(const Art& exhibit, const std::vector<Named>& choices) {
  constexpr Rect column{930, exhibitArea.y, 310, exhibitArea.height};
  Scene scene = lineUp(choices, Display::Strips, column);
  // Added without a position, so the exhibit must already be drawn in the scene's coordinates. The
  // cards start at 930, 40 to the right of `exhibitArea`.
  scene.add(exhibit);
  scene.panels.push_back(exhibit.bounds());
  return scene;
}

Scene belowChart(const std::vector<ChartColumn>& columns, Color color,
                 const std::vector<Named>& choices) {
  constexpr Rect answers{330, 530, 850, 230};
  constexpr double headingHeight = 62;
  Art chart = panel(chartArea, color.lighter(0.55), 28);
  const auto boxes = columnsOf(chartArea.grown(-14), static_cast<int>(columns.size()), 8);
  for (std::size_t index = 0; const auto& [heading, topic, flag] : columns) {
    const Rect box = boxes[index++];
    const double middle = box.centre().x;
    const Color own = flag.empty() ? color : colors::orange;
    chart.rect(box, flag.empty() ? Style(colors::white) : Style(0xFFF3C4).outlined(own, 7), 18)
        .rect({box.x, box.y, box.width, headingHeight}, own, 18)
        .add(lettering(heading, 32, colors::white), Point{middle, box.y + headingHeight / 2})
        .add(captioned(topic, std::min(box.width - 18, 136.0)), Point{middle, box.y + 168});
    // The flag is centred at y 470 and reaches down to 498, past the chart's edge at 476 but clear
    // of the answers at 530.
    if (!flag.empty()) {
      chart.add(lozenge(flag, {140, 56}, colors::red), Point{middle, box.bottom() + 8});
    }
  }
  Scene scene = lineUp(choices, Display::Cards, answers);
  scene.add(chart);
  scene.panels.push_back(chart.bounds());
  return scene;
}

void addAskedThing(Scene& scene, const Art& thing) {
  constexpr Rect box{30, 160, 210, 200};
  scene.add(bubble(box, {mascotPlace.x, 402}).add(thing.fitted({160, 160}), box.centre()));
  // Records the bubble's box as a panel, without the part that reaches down to 402.
  scene.panels.push_back(box);
}

void addTraveller(Scene& scene, const Art& traveller, Point start, Point goal) {
  using namespace feedback;

  scene.effect.add(traveller, start).on(normal);
  // The hop starts 4 frames after the leap has ended, so the two movements do not overlap.
  leap(scene.effect.add(traveller, start).during(right, rightOver), right, goal)
      .hop(right + leapLength + 4, 22);
  scene.effect.add(traveller, start).from(wrong).shake(wrong + 4, 8);
}

}  // namespace kit::courses
