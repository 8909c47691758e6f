// The number-pattern puzzle: five rows, each with one number to find, against the clock.
#pragma once

#include "app/core/Math_core/AbstractGUI.h"
#include "app/module_Math/logicModule/RulesItem.h"
#include "app/module_Math/operationModule/DrillClock.h"

namespace app::module_Math::logicModule {

class GuiLvUI final : public core::Math_core::AbstractGUI {
 public:
  using AbstractGUI::AbstractGUI;

 private:
  void AbstractAdd() override;
  void AbstractControl() override;

  void onClick(PointerEvent& event);
  void showPage(std::string_view name);
  std::vector<std::string> rulePool() const;
  void newSheet();
  void check();

  std::vector<Ptr<RulesItem>> _itemAry;
  std::vector<Ptr<Clip>> _dcAry;
  std::string _dName;
  unsigned _maxNum = 20;
  operationModule::DrillClock _time;
};

}  // namespace app::module_Math::logicModule
