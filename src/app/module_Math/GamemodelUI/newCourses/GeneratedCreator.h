// The modules of a course that has no package of its own.
#pragma once

#include "app/module_Math/GamemodelUI/courses/ICreator.h"

namespace app::module_Math::GamemodelUI::newCourses {

// Keeps the course number and none of the modules it makes, so the calls do not depend on one
// another or on their order.
class GeneratedCreator final : public courses::ICreator {
 public:
  explicit GeneratedCreator(int course) : _course(course) {}

  Ptr<courses::AbstractAnimation> createAnimationA() const override;
  Ptr<courses::AbstractTeaching> createTeaching() const override;
  Ptr<courses::AbstractPractice> createPracticeA() const override;
  Ptr<courses::AbstractPractice> createPracticeB() const override;
  Ptr<courses::AbstractPractice> createPracticeC() const override;
  Ptr<courses::AbstractAnimation> createAnimationB() const override;

 private:
  // Becomes the id of each module: part of the animation's path, the choice of paragraphs, and
  // what decides whether a practice asks in text or pictures.
  int _course;
};

}  // namespace app::module_Math::GamemodelUI::newCourses
