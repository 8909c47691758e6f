#include "app/module_Math/RewardsUI.h"

#include "app/module_Math/RewardPicture.h"

namespace app::module_Math {

void RewardsUI::onInit() {
  GUI::onInit();
  // A click anywhere closes it, that on "Btn_Close" among them.
  on(events::click, *this, &RewardsUI::dispose);
  load->LibAdd(rewardPicture(GlobalConfig_Math().currentGameLevel), {"reward"});
  load->LibStart(
      [this] { contentPane().child<ui::Image>("LoadImg").setPicture(load->getPic("reward")); });
}

}  // namespace app::module_Math
