// The catalogue of all courses, a page at a time, in which any teaching can be watched. It posts
// nothing and leaves the course position alone.
#pragma once

#include "app/com/utils/utils_math/SoundUnit.h"
#include "app/core/Math_core/AbstractGUI.h"

namespace app::module_Math::freeCourses {

class FreeCoursesUI final : public core::Math_core::AbstractGUI {
 public:
  static constexpr int eachPageNum = 8;

  using AbstractGUI::AbstractGUI;

 private:
  static constexpr int totalCourses = GlobalConfigMathState::totalCourses;
  static constexpr int _totalPage = (totalCourses + eachPageNum - 1) / eachPageNum;

  void AbstractAdd() override;
  void AbstractControl() override;

  /// Slots count from 1.
  int courseIn(int slot) const { return (_currentPage - 1) * eachPageNum + slot; }
  void queuePage();
  void drawPage();
  void showPageButtons();
  void previousPage();
  void nextPage();
  void sayTitle(int slot);
  void watch(int slot);
  void leave();

  int _currentPage = 1;
  /// The highest page whose files have been queued.
  int _loadOkPage = 1;
  SoundUnit _sound;
};

}  // namespace app::module_Math::freeCourses
