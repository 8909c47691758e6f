// The opening or the closing animation of a generated course.
#pragma once

#include "app/module_Math/GamemodelUI/courses/AbstractAnimation.h"
#include "platform/base/Text.h"

namespace app::module_Math::GamemodelUI::newCourses {

class AnimationUI final : public courses::AbstractAnimation {
 public:
  static constexpr const char* A = "A";
  static constexpr const char* B = "B";

  AnimationUI(int id, std::string type) : _id(id), _type(std::move(type)) {}

 private:
  void AbstractAdd() override {
    addScreenMovie(concat("/newCourses/course", _id, "/animation", _type));
  }

  int _id;
  std::string _type;
};

}  // namespace app::module_Math::GamemodelUI::newCourses
