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
  /// The movie's object at that path, or none: a practice skips the part of a child that its
  /// movie lacks, which is logged once, and goes on.
  template <class T = Clip>
  T* partOf(const std::string& path) {
    T* part = _ui->find<T>(path);
    if (!part) {
      reportMissing(path);
    }
    return part;
  }
  template <class T = Clip>
  Ptr<T> sharedPart(const std::string& path) {
    T* part = partOf<T>(path);
    return part ? share(*part) : nullptr;
  }
  /// The feedback clip `effect`, hooked; none when the movie lacks it.
  Ptr<Clip> feedback();
  /// Of `numbers`, those whose answer button "s" and the number the movie has.
  std::vector<int> answerable(const std::vector<int>& numbers);
  /// Takes one from `pool` without repeat; an empty pool is filled again from `all` first, so
  /// that a practice short of a part shows another one twice.
  static int drawAgainFrom(std::vector<int>& pool, const std::vector<int>& all);

  const Prompts _prompts;
  const std::vector<int> _spokenNumbers;

 private:
  void AbstractAdd() final;

  void reportMissing(const std::string& path);

  PracticeFiles _files;
  std::set<std::string, std::less<>> _missingParts;
};

}  // namespace roundLogic
}  // namespace app::module_Math::GamemodelUI::courses
