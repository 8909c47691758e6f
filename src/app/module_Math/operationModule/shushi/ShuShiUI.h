// Column arithmetic: one written problem after another, every line of whose working is filled in.
#pragma once

#include <deque>

#include "app/com/utils/utils_math/SoundUnit.h"
#include "app/core/Math_core/AbstractGUI.h"
#include "app/module_Math/operationModule/DrillClock.h"
#include "app/module_Math/operationModule/Menu.h"
#include "app/module_Math/operationModule/shushi/OperationType.h"

namespace app::module_Math::operationModule::shushi {

class ShuShiUI final : public core::Math_core::AbstractGUI {
 public:
  using AbstractGUI::AbstractGUI;

  static constexpr double size = 35;
  static constexpr double spacing = 20;

 private:
  void AbstractAdd() override;
  void AbstractControl() override;
  void exit() override;

  void wireFeedback();
  void onClick(PointerEvent& event);
  void begin(OperationType type, int addends = 2);
  void nextProblem();
  void check();
  void endFeedback();
  void setLocked(bool locked);
  void showCounts();

  Ptr<Container> _timu;
  DrillClock _clock;
  // Problems answered, right and wrong; each retry counts.
  int _zd = 0;
  int _dd = 0;
  int _dc = 0;
  SoundUnit _rightSound;
  SoundUnit _wrongSound;
  std::deque<Menu> menuArr;
};

}  // namespace app::module_Math::operationModule::shushi
