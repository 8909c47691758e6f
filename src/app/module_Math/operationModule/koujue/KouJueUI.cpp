/*
 * Opens a fact table, or leaves, by the name of the object that was clicked; a click on anything
 * else does nothing.
 */
#include "app/module_Math/operationModule/koujue/KouJueUI.h"

#include "app/module_Math/operationModule/koujue/ChengUI.h"
#include "app/module_Math/operationModule/koujue/ChuUI.h"
#include "app/module_Math/operationModule/koujue/JiaUI.h"
#include "app/module_Math/operationModule/koujue/JianUI.h"

namespace app::module_Math::operationModule::koujue {

void KouJueUI::onClick(PointerEvent& event) {
  const std::string& name = event.object().name();
  if (name == "jia_btn") {
    // The tables take over the base class's constructor, so this movie reaches them as that of the
    // screen they were opened from.
    launch<JiaUI>(_ui);
  } else if (name == "jian_btn") {
    launch<JianUI>(_ui);
  } else if (name == "cheng_btn") {
    launch<ChengUI>(_ui);
  } else if (name == "chu_btn") {
    launch<ChuUI>(_ui);
  } else if (name == "exit_btn") {
    exit();
  }
}

}  // namespace app::module_Math::operationModule::koujue
