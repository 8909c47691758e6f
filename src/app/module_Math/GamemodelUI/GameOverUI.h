// The end of a course: the times of its three practices as a chart, and the ways to the reward, the
// rankings and the menu.
#pragma once

#include "app/module_Math/GamemodelUI/ResultWindow.h"

namespace app::module_Math::GamemodelUI {

class GameOverUI final : public ResultWindow {
 public:
  GameOverUI() : ResultWindow("GameOverUI") {}

 private:
  void onInit() override;
  void drawChart();

  Ptr<core::Loader> ld = core::Loader::make(*this);
};

}  // namespace app::module_Math::GamemodelUI
