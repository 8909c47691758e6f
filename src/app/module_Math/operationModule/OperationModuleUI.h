// The hub of the arithmetic drills. Each drill takes its place and gives it back when it is left.
#pragma once

#include "app/core/Math_core/AbstractGUI.h"

namespace app::module_Math::operationModule {

class OperationModuleUI final : public core::Math_core::AbstractGUI {
 public:
  using AbstractGUI::AbstractGUI;

 private:
  void AbstractAdd() override { addScreenMovie("/operationModule/operationModule"); }
  void AbstractControl() override { addEvent(*_ui, events::click, &OperationModuleUI::onClick); }
  void onClick(PointerEvent& event);
};

}  // namespace app::module_Math::operationModule
