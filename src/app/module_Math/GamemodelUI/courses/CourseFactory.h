// The table of the hand-made courses.
#pragma once

#include "app/module_Math/GamemodelUI/courses/ICreator.h"

namespace app::module_Math::GamemodelUI::courses {

struct CourseFactory {
  /// Null for a number that no hand-made course has.
  static Ptr<ICreator> factory(int coursesNum);
};

}  // namespace app::module_Math::GamemodelUI::courses
