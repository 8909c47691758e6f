// What each level's paper asks.
#pragma once

#include "kit/Kit.h"

namespace kit::exams {

/// A picture or a formula, and the one word or number that goes with it.
struct Fact {
  Art figure;
  std::string answer;
};

struct Quiz {
  /// The question that is put about every figure.
  std::string ask;
  std::function<Fact()> draw;
};

Quiz quizOf(int level);
/// Counting as far as the level has taught it, for papers whose own answers cannot be typed.
Quiz countingQuiz(int level);
Art lettering(const std::string& text);

}  // namespace kit::exams
