// Queues the files of one hand-made practice under the ids by which its rounds ask for them.
#pragma once

#include "app/core/BatchLoader.h"
#include "facts/module_Math/GamemodelUI/courses/PracticePaths.h"

namespace app::module_Math::GamemodelUI::courses {

class PracticeFiles {
 public:
  using Loader = core::BatchLoader;
  /// Whether sound k is file k, or the files are bound in swapped pairs: 2, 1, 4, 3.
  enum class Binding { InOrder, Crosswise };

  constexpr PracticeFiles(int course, Practice practice, Binding binding = Binding::InOrder)
      : _paths{course, practice}, _binding(binding) {}

  void queueMovie(Loader& loader) const;
  std::string moviePath() const { return _paths.movie(); }
  /// "$tipSound".
  void queuePrompt(Loader& loader) const;
  /// "$tipSound" from the one file of the whole course.
  void queueCoursePrompt(Loader& loader) const;
  /// "$tip1Sound" and "$tip2Sound".
  void queuePromptPair(Loader& loader) const;
  /// "1Sound", "2Sound" and so on.
  void queueNumberedPrompts(Loader& loader, int count) const;
  /// "$tipSound1", "$tipSound2" and so on.
  void queueTipSounds(Loader& loader, int count) const;
  /// The spoken numbers, each as its digits and "Sound".
  static void queueNumbers(Loader& loader, const std::vector<int>& numbers);

 private:
  void queuePrompt(Loader& loader, int index, const std::string& id) const;

  PracticePaths _paths;
  Binding _binding;
};

/// `first`, `last` and the whole numbers between them.
std::vector<int> numbersFrom(int first, int last);

}  // namespace app::module_Math::GamemodelUI::courses
