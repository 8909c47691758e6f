/*
 * Shows a fixed text of congratulation and loads the picture named after the current story's id
 * from the remote library; the close button is wired before that load starts.
 */
#include "app/module_Math/TaskOverUI.h"

#include "app/com/conf/GlobalConfig.h"
#include "app/com/conf/GlobalConfig_Math.h"
#include "platform/base/Text.h"

namespace app::module_Math {

void TaskOverUI::onInit() {
  GUI::onInit();
  onClick("Btn_Close", *this, &TaskOverUI::dispose);
  contentPane().text("Text").setText("小朋友，恭喜你完成了全部关卡！");
  ld->LibAdd(concat(GlobalConfig().LibRemote, "lib/qb/qblib/",
                    GlobalConfigMathState::currentMathStoryId, ".png"),
             {"img"});
  ld->LibStart(
      [this] { contentPane().child<ui::Image>("Price_Img").setPicture(ld->getPic("img")); });
}

}  // namespace app::module_Math
