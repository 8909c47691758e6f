// The teaching of a generated course: its own paragraphs in the frame that all of them share.
#pragma once

#include "app/module_Math/GamemodelUI/courses/AbstractTeaching.h"

namespace app::module_Math::GamemodelUI::newCourses {

class TeachingUI final : public courses::AbstractTeaching {
 public:
  explicit TeachingUI(int id) : _id(id) {}

 private:
  void AbstractAdd() override {
    addScreenMovie("/newCourses/teaching");
    addParagraphs(_id);
    AbstractTeaching::AbstractAdd();
  }

  int _id;
};

}  // namespace app::module_Math::GamemodelUI::newCourses
