// What a course hands the engine. Each operation launches a new module, which loads and shows
// itself.
#pragma once

#include "app/module_Math/GamemodelUI/courses/AbstractAnimation.h"
#include "app/module_Math/GamemodelUI/courses/AbstractPractice.h"
#include "app/module_Math/GamemodelUI/courses/AbstractTeaching.h"

namespace app::module_Math::GamemodelUI::courses {

class ICreator {
 public:
  virtual ~ICreator() = default;

  virtual Ptr<AbstractAnimation> createAnimationA() const = 0;
  virtual Ptr<AbstractTeaching> createTeaching() const = 0;
  virtual Ptr<AbstractPractice> createPracticeA() const = 0;
  virtual Ptr<AbstractPractice> createPracticeB() const = 0;
  virtual Ptr<AbstractPractice> createPracticeC() const = 0;
  virtual Ptr<AbstractAnimation> createAnimationB() const = 0;
};

}  // namespace app::module_Math::GamemodelUI::courses
