// The questions of the generated practices: each course has a topic, and each question of it is
// given four options.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "facts/com/utils/GeneratedQuestion.h"

namespace app::module_Math::GamemodelUI::newCourses {

struct TopicRecord {
  /// Ends in "=?".
  std::string question;
  std::array<std::string, 4> options;
  /// The very text of the right option.
  std::string answer;
  /// The remainder, when the answer is shown with one.
  std::optional<int> yushu;
};

struct TopicCreator {
  static constexpr int firstCourse = 46;
  static constexpr int lastCourse = 98;

  /// A new question of a course from `firstCourse` to `lastCourse`.
  static TopicRecord fun(int course);
  /// Puts the answer among three near misses.
  static TopicRecord create(const std::string& text, double answer, std::optional<int> yushu = {});
};

}  // namespace app::module_Math::GamemodelUI::newCourses
