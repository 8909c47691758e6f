/*
 * Sends a click on to one of the drill modules by the name of the button that was hit. Each module
 * is launched with this screen's _ui, and a name that matches no branch is ignored. A new entry
 * needs a button in the movie and a branch with exactly the same name.
 */
#include "app/module_Math/operationModule/OperationModuleUI.h"

#include "app/Navigation.h"
#include "app/module_Math/logicModule/GuiLvUI.h"
#include "app/module_Math/operationModule/koujue/KouJueUI.h"
#include "app/module_Math/operationModule/liangongfang/LianGongFangUI.h"
#include "app/module_Math/operationModule/shushi/ShuShiUI.h"
#include "app/module_Math/operationModule/yuyinkousuan/YuYinKouSuanUI.h"
#include "app/module_Math/operationModule/zhinengchuti/ZhiNengChuTiUI.h"

namespace app::module_Math::operationModule {

void OperationModuleUI::onClick(PointerEvent& event) {
  const std::string& name = event.object().name();
  if (name == "zhinengchuti_btn") {
    launch<zhinengchuti::ZhiNengChuTiUI>(_ui);
  } else if (name == "koujue_btn") {
    launch<koujue::KouJueUI>(_ui);
  } else if (name == "shushi_btn") {
    launch<shushi::ShuShiUI>(_ui);
  } else if (name == "yuyinkousuan_btn") {
    launch<yuyinkousuan::YuYinKouSuanUI>(_ui);
  } else if (name == "liangongfang_btn") {
    launch<liangongfang::LianGongFangUI>(_ui);
  } else if (name == "guilv_btn") {
    launch<logicModule::GuiLvUI>(_ui);
  } else if (name == "exit_btn") {
    // This screen is left before the menu is shown.
    exit();
    showMenu();
  }
}

}  // namespace app::module_Math::operationModule
