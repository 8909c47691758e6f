#include "app/module_Math/GamemodelUI/courses/CourseFactory.h"

#include <map>

namespace app::module_Math::GamemodelUI::courses {

Ptr<ICreator> CourseFactory::factory(int coursesNum) {
  static const std::map<int, Ptr<ICreator> (*)()> creators{};
  const auto found = creators.find(coursesNum);
  return found == creators.end() ? nullptr : found->second();
}

}  // namespace app::module_Math::GamemodelUI::courses
