// Where the files of a hand-made practice lie. The application loads them from there, and the
// content program writes them there.
#pragma once

#include <string>
#include <vector>

#include "platform/base/Text.h"

namespace app::module_Math::GamemodelUI::courses {

enum class Practice { A, B, C };

/// The prompts of one practice, in the order of their sounds.
using Prompts = std::vector<std::string>;

/// The movie's path follows the root of the screen movies, the sounds' that of the shared assets.
struct PracticePaths {
  std::string movie() const {
    return platform::concat("/courses/course", course, "/practice", "ABC"[number() - 1]);
  }
  /// The sound of a practice that has one prompt.
  std::string prompt() const { return sound(platform::concat(number())); }
  /// One of several, counted from 1.
  std::string prompt(int index) const { return sound(platform::concat(number(), '_', index)); }
  /// The same where the files are bound in swapped pairs: 2, 1, 4, 3.
  std::string crosswisePrompt(int index) const {
    return prompt(index % 2 == 0 ? index - 1 : index + 1);
  }
  /// The one sound that all three practices of the course share.
  std::string coursePrompt() const { return sound(""); }

  int course;
  Practice practice;

 private:
  int number() const { return static_cast<int>(practice) + 1; }
  std::string sound(const std::string& ending) const {
    return platform::concat("/mp3/courses/course", course, "/tip", ending, ".mp3");
  }
};

}  // namespace app::module_Math::GamemodelUI::courses
