// After a practice with a wrong answer in it: leads to another try.
#pragma once

#include "app/module_Math/GamemodelUI/ResultWindow.h"

namespace app::module_Math::GamemodelUI {

class GameFailUI final : public ResultWindow {
 public:
  GameFailUI() : ResultWindow("GameFailUI") {}

 private:
  void onInit() override;
  void retry();
};

}  // namespace app::module_Math::GamemodelUI
