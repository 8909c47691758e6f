// The base of the hand-made practices that have a round logic of their own. It queues the movie and
// the sounds of its prompts.
#pragma once

#include <set>

#include "app/module_Math/GamemodelUI/courses/PracticeFiles.h"
#include "app/module_Math/GamemodelUI/courses/practiceTemplate/PracticeTemplate.h"

namespace app::module_Math::GamemodelUI::courses {
inline namespace roundLogic {

class CoursePractice : public PracticeTemplate {
 protected:
  /// `spokenNumbers` are those whose sounds it needs.
  CoursePractice(PracticeFiles files, Prompts prompts, std::vector<int> spokenNumbers = {})
      : _prompts(std::move(prompts)), _spokenNumbers(std::move(spokenNumbers)), _files(files) {}

  /// Queues the sounds of the prompts: of one, or of a pair.
  virtual void queuePrompts(const PracticeFiles& files);

  /// The number in a name such as "s10" that follows `prefix`; none for any other name.
  static std::optional<int> numberIn(const DisplayObject& object, std::string_view prefix);
  /// The clip of which the button is a child.
  static Clip& holderOf(const DisplayObject& pressed);
  /// Sets the present prompt in white, at that size.
  void whitenPrompt(double size);
  /// The movie's clip of that name, or none: a practice skips the part of a clip that its movie
  /// lacks, which is logged once, and goes on.
  Clip* partOf(const std::string& name);

  const Prompts _prompts;
  const std::vector<int> _spokenNumbers;

 private:
  void AbstractAdd() final;

  PracticeFiles _files;
  std::set<std::string, std::less<>> _missingParts;
};

}  // namespace roundLogic
}  // namespace app::module_Math::GamemodelUI::courses
