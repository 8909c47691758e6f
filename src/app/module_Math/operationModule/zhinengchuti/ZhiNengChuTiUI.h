// The custom generator: a worksheet's topic composed from a range, a number of steps, the allowed
// operations and brackets.
#pragma once

#include <deque>

#include "app/core/Math_core/AbstractGUI.h"
#include "app/module_Math/operationModule/Menu.h"

namespace app::module_Math::operationModule::zhinengchuti {

class ZhiNengChuTiUI final : public core::Math_core::AbstractGUI {
 public:
  using AbstractGUI::AbstractGUI;

 private:
  void AbstractAdd() override { addScreenMovie("/operationModule/zhinengchuti"); }
  void AbstractControl() override;
  void onClick(PointerEvent& event);
  void openWorksheet();

  std::deque<Menu> menuArr;
};

}  // namespace app::module_Math::operationModule::zhinengchuti
