// What a worksheet asks: the description of a topic, and the questions drawn from it.
#pragma once

#include <functional>
#include <optional>
#include <variant>

#include "facts/com/utils/GeneratedQuestion.h"
#include "facts/com/utils/MixedFormula.h"

namespace app::module_Math::operationModule {

/// One whose questions have a remainder makes the sheet ask for that too.
using Generator = std::function<com::utils::GeneratedQuestion()>;

struct MixedTopic {
  com::utils::MixedFormula::Options options;
  int stepNum = 1;
};

using SingleTopic = std::variant<Generator, MixedTopic>;
/// One topic, or a pair from which each question picks afresh with even odds.
using TopicInfo = std::vector<SingleTopic>;

struct SheetQuestion {
  /// Without spaces and without "=".
  std::string formula;
  double answer = 0;
  std::optional<double> remainder;
};

SheetQuestion drawQuestion(const TopicInfo& topicInfo);

}  // namespace app::module_Math::operationModule
