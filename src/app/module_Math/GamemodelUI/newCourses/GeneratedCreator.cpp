/*
 * Builds the modules of a generated course from classes that all such courses share; the course
 * number passed to each tells one course from another. The two animations are even one class, and
 * the letter ends the path of their movie: course 12 with "A" loads
 * /newCourses/course12/animationA.
 */
#include "app/module_Math/GamemodelUI/newCourses/GeneratedCreator.h"

#include "app/module_Math/GamemodelUI/newCourses/AnimationUI.h"
#include "app/module_Math/GamemodelUI/newCourses/ArithmeticPractice1UI.h"
#include "app/module_Math/GamemodelUI/newCourses/ArithmeticPractice2UI.h"
#include "app/module_Math/GamemodelUI/newCourses/ArithmeticPractice3UI.h"
#include "app/module_Math/GamemodelUI/newCourses/TeachingUI.h"

namespace app::module_Math::GamemodelUI::newCourses {

Ptr<courses::AbstractAnimation> GeneratedCreator::createAnimationA() const {
  return launch<AnimationUI>(_course, AnimationUI::A);
}

Ptr<courses::AbstractTeaching> GeneratedCreator::createTeaching() const {
  return launch<TeachingUI>(_course);
}

// The practices A, B and C carry the numbers 1, 2 and 3 in their classes, which select the screen
// movie and the rounds of the picture movie.
Ptr<courses::AbstractPractice> GeneratedCreator::createPracticeA() const {
  return launch<ArithmeticPractice1UI>(_course);
}

Ptr<courses::AbstractPractice> GeneratedCreator::createPracticeB() const {
  return launch<ArithmeticPractice2UI>(_course);
}

Ptr<courses::AbstractPractice> GeneratedCreator::createPracticeC() const {
  return launch<ArithmeticPractice3UI>(_course);
}

Ptr<courses::AbstractAnimation> GeneratedCreator::createAnimationB() const {
  return launch<AnimationUI>(_course, AnimationUI::B);
}

}  // namespace app::module_Math::GamemodelUI::newCourses
