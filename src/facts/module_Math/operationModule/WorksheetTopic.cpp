/*
 * Draws one worksheet question: picks a topic evenly from the list, then either builds a formula
 * for an answer drawn beforehand or runs the topic's generator.
 */
#include "facts/module_Math/operationModule/WorksheetTopic.h"

#include "facts/com/utils/UtilRandom.h"

namespace app::module_Math::operationModule {

using namespace com::utils;

SheetQuestion drawQuestion(const TopicInfo& topicInfo) {
  // The list must not be empty; `getRand` includes its upper bound, hence the minus one.
  const SingleTopic& topic =
      topicInfo.at(UtilHelp::getRand(static_cast<int>(topicInfo.size()) - 1));
  if (const auto* mixed = std::get_if<MixedTopic>(&topic)) {
    const int answer = UtilHelp::getRounded(mixed->options.maxNum);
    return {MixedFormula(mixed->options, answer, mixed->stepNum).getFormula(),
            static_cast<double>(answer)};
  }
  const GeneratedQuestion question = std::get<Generator>(topic)();
  return {question.text(), question.answer(),
          question.hasRemainder() ? std::optional(question.remainder()) : std::nullopt};
}

}  // namespace app::module_Math::operationModule
