// The choice among the four fact tables.
#pragma once

#include "app/core/Math_core/AbstractGUI.h"

namespace app::module_Math::operationModule::koujue {

class KouJueUI final : public core::Math_core::AbstractGUI {
 public:
  using AbstractGUI::AbstractGUI;

 private:
  void AbstractAdd() override { addScreenMovie("/operationModule/koujue"); }
  // One listener on the whole movie serves every button, as a click inside it arrives here too and
  // onClick() goes by the name.
  void AbstractControl() override { addEvent(*_ui, events::click, &KouJueUI::onClick); }
  void onClick(PointerEvent& event);
};

}  // namespace app::module_Math::operationModule::koujue
