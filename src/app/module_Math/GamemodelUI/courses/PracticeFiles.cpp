/*
 * Turns a practice's file paths into loader entries, each with one id. Numbered prompts go through
 * the private `queuePrompt`, the one place where the binding is consulted; the movie, the
 * unnumbered prompts and the spoken numbers are the same under either binding.
 */
#include "app/module_Math/GamemodelUI/courses/PracticeFiles.h"

#include "app/com/data/MathData/Mark.h"
#include "app/module_Math/GamemodelUI/courses/AbstractPractice.h"

namespace app::module_Math::GamemodelUI::courses {

void PracticeFiles::queueMovie(Loader& loader) const {
  loader.LibAdd(Mark::screenMovie(_paths.movie()), {Mark::UI_ID});
}

void PracticeFiles::queuePrompt(Loader& loader) const {
  loader.LibAdd(Mark::PNAME_LIB() + _paths.prompt(), {AbstractPractice::TIP_SOUND});
}

void PracticeFiles::queueCoursePrompt(Loader& loader) const {
  loader.LibAdd(Mark::PNAME_LIB() + _paths.coursePrompt(), {AbstractPractice::TIP_SOUND});
}

void PracticeFiles::queuePromptPair(Loader& loader) const {
  queuePrompt(loader, 1, AbstractPractice::TIP1_SOUND);
  queuePrompt(loader, 2, AbstractPractice::TIP2_SOUND);
}

// A count of 0 queues nothing.
void PracticeFiles::queueNumberedPrompts(Loader& loader, int count) const {
  for (int index = 1; index <= count; ++index) {
    queuePrompt(loader, index, concat(index, "Sound"));
  }
}

void PracticeFiles::queueTipSounds(Loader& loader, int count) const {
  for (int index = 1; index <= count; ++index) {
    queuePrompt(loader, index, concat(AbstractPractice::TIP_SOUND, index));
  }
}

void PracticeFiles::queueNumbers(Loader& loader, const std::vector<int>& numbers) {
  for (const int number : numbers) {
    loader.LibAdd(Mark::sound(concat('/', number)), {concat(number, "Sound")});
  }
}

// The binding changes the path and never the id: crosswise, "$tip1Sound" is loaded from prompt
// file 2 and "$tip2Sound" from file 1.
void PracticeFiles::queuePrompt(Loader& loader, int index, const std::string& id) const {
  const std::string path =
      _binding == Binding::Crosswise ? _paths.crosswisePrompt(index) : _paths.prompt(index);
  loader.LibAdd(Mark::PNAME_LIB() + path, {id});
}

// Both ends are included, so 6 and 10 give five numbers. A `first` above `last` gives an empty
// list.
std::vector<int> numbersFrom(int first, int last) {
  std::vector<int> numbers;
  for (int number = first; number <= last; ++number) {
    numbers.push_back(number);
  }
  return numbers;
}

}  // namespace app::module_Math::GamemodelUI::courses
