// The picture of the reward for the level that has just been finished.
#pragma once

#include "app/com/utils/GUI.h"

namespace app::module_Math {

class RewardsUI final : public GUI {
 public:
  RewardsUI() : GUI("RewardsUI.zip", "RewardsUI") {}

 private:
  void onInit() override;

  Ptr<core::Loader> load = core::Loader::make(*this);
};

}  // namespace app::module_Math
