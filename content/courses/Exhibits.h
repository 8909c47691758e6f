// Scenes in which the child reads something off an exhibit, and small pieces for labelling them.
#pragma once

#include "courses/Cast.h"
#include "courses/Practice.h"

namespace kit::courses {

/// Keeps scenes and wording together where each scene has a prompt of its own.
class PromptCheck {
 public:
  explicit PromptCheck(Prompts prompts) : _prompts(std::move(prompts)) {}
  /// The build fails unless the next prompt names what the next scene is made for.
  void nextNames(const std::string& fact);

 private:
  Prompts _prompts;
  std::size_t _next = 0;
};

/// A picture and what it is called.
struct Topic {
  std::string name;
  Art art;
};

/// Bold words around the origin.
Art lettering(const std::string& text, double size, Color color = colors::ink);
/// White words on a coloured lozenge around the origin.
Art lozenge(const std::string& text, Size size, Color color);
/// The picture fitted into a square of `size`, over its name.
Art captioned(const Topic& topic, double size);

/// Choices of which exactly one shows the `wanted` fact.
template <class Fact, class Draw>
std::vector<Named> choicesOf(const Fact& wanted, const std::vector<Fact>& facts, Draw draw) {
  std::vector<bool> isRight;
  for (const Fact& fact : facts) {
    isRight.push_back(fact == wanted);
  }
  std::vector<Named> choices;
  for (const std::string& name : answerNames(isRight)) {
    choices.push_back({name, draw(facts[choices.size()])});
  }
  return choices;
}

/// The quarters of the area in reading order.
std::vector<Rect> quartersOf(Rect area);
/// Four choices as cards, two by two.
Scene fourCards(const std::vector<Named>& choices, Rect area = playArea);

inline constexpr Rect exhibitArea{270, 160, 620, 600};
/// The exhibit, drawn for `exhibitArea`, with a column of cards to the right of it.
Scene besideExhibit(const Art& exhibit, const std::vector<Named>& choices);

inline constexpr Rect chartArea{270, 156, 970, 320};
/// One day of a chart.
struct ChartColumn {
  std::string heading;
  Topic topic;
  /// Written on a flag over the column, which is then picked out.
  std::string flag;
};
/// A table of days across the top, and a row of cards beneath it.
Scene belowChart(const std::vector<ChartColumn>& columns, Color color,
                 const std::vector<Named>& choices);
/// Shows in 豆豆's speech bubble what he asks about, for children who cannot read it.
void addAskedThing(Scene& scene, const Art& thing);

/// After a right answer the traveller leaps from where it waits to `goal`; otherwise it stays.
void addTraveller(Scene& scene, const Art& traveller, Point start, Point goal);

}  // namespace kit::courses
