// The entry to the thinking games. Each takes its place and gives it back when it is left.
#pragma once

#include "app/core/Math_core/AbstractGUI.h"

namespace app::module_Math::logicModule {

class LogicModuleUI final : public core::Math_core::AbstractGUI {
 public:
  using AbstractGUI::AbstractGUI;

 private:
  void AbstractAdd() override { addScreenMovie("/logicModule/logicModule"); }
  void AbstractControl() override { addEvent(*_ui, events::click, &LogicModuleUI::onClick); }
  void onClick(PointerEvent& event);
};

}  // namespace app::module_Math::logicModule
