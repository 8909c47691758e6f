#include "app/module_Math/GamemodelUI/courses/CourseFactory.h"

#include <array>

#include "app/module_Math/GamemodelUI/courses/Creator.h"

namespace app::module_Math::GamemodelUI::courses {
namespace {

/// Every course up to this one defines its `creatorOf`, or the program does not link.
constexpr int lastCourse = 45;

template <int... indexes>
constexpr auto creatorsOf(std::integer_sequence<int, indexes...>) {
  return std::array{&creatorOf<indexes + 1>...};
}

}  // namespace

Ptr<ICreator> CourseFactory::factory(int coursesNum) {
  constexpr auto creators = creatorsOf(std::make_integer_sequence<int, lastCourse>());
  return coursesNum >= 1 && coursesNum <= lastCourse ? creators.at(coursesNum - 1)() : nullptr;
}

}  // namespace app::module_Math::GamemodelUI::courses
