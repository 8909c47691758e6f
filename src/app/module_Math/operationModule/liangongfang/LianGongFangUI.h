// The practice room: the choice of a school year, then of one of its topics for a worksheet.
#pragma once

#include "app/core/Math_core/AbstractGUI.h"

namespace app::module_Math::operationModule::liangongfang {

class LianGongFangUI final : public core::Math_core::AbstractGUI {
 public:
  using AbstractGUI::AbstractGUI;

 private:
  void AbstractAdd() override { addScreenMovie("/operationModule/liangongfang"); }
  void AbstractControl() override;
  void onChoiceClick(PointerEvent& event);
  void onPanelClick(Clip& panel, const std::string& name);
};

}  // namespace app::module_Math::operationModule::liangongfang
