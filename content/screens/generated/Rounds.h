// What the practices of levels 46 to 101 and the picture rounds that they show have to agree on.
#pragma once

#include "kit/Kit.h"

namespace kit::generated {

/// The room for a question picture and for an answer picture, each around its origin.
inline constexpr Size questionRoom{680, 290};
inline constexpr Size answerRoom{196, 140};

struct Choice {
  Art picture;
  bool isRight;
};

struct Round {
  /// Shown and spoken.
  std::string question;
  /// Stands beneath the question.
  Art figure;
  /// Four, of which the facts make exactly one right.
  std::vector<Choice> choices;
};

/// Draws and judges each of the candidates.
template <class Fact, class Draw, class Judge>
std::vector<Choice> choicesOf(const std::vector<Fact>& candidates, Draw draw, Judge isRight) {
  std::vector<Choice> choices;
  for (const Fact& candidate : candidates) {
    choices.push_back({draw(candidate), isRight(candidate)});
  }
  return choices;
}

/// The answer and three other numbers, each with the unit. The others are the first of `mistakes`
/// that will do, then the answer's neighbours.
std::vector<Choice> numberChoices(int answer, const std::string& unit,
                                  std::vector<int> mistakes = {});

/// Writes the picture movie of a level from its fifteen rounds.
void writeRounds(Site& site, int level, const std::vector<Round>& rounds);

/// An unseen clip that says the words once, when it comes onto the stage.
Timeline saying(const std::string& recording, const std::string& words);

}  // namespace kit::generated
