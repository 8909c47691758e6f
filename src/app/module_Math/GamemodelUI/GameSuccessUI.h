// After a passed practice: reports it to the server, and leads to the next stage.
#pragma once

#include "app/module_Math/GamemodelUI/ResultWindow.h"

namespace app::module_Math::GamemodelUI {

class GameSuccessUI final : public ResultWindow {
 public:
  GameSuccessUI() : ResultWindow("GameSuccessUI") {}

 private:
  void onInit() override;
  void report();
  void goOn();

  Ptr<core::Loader> ld = core::Loader::make(*this);
};

}  // namespace app::module_Math::GamemodelUI
