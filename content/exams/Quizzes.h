// What each level's paper asks.
#pragma once

#include "kit/Kit.h"

namespace kit::exams {

/// A picture or a formula, and the one word or number that goes with it.
struct Fact {
  Art figure;
  std::string answer;
  /// Wrong answers that a child who slips on this very question would give; may be empty.
  std::vector<std::string> misses = {};
};

struct Quiz {
  /// The question that is put about every figure.
  std::string ask;
  std::function<Fact()> draw;
};

/// One quiz for every part of what the level teaches.
std::vector<Quiz> quizzesOf(int level);
Art lettering(const std::string& text);

}  // namespace kit::exams
