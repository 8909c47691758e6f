#include "app/module_Math/operationModule/OperationModuleUI.h"

#include "app/Navigation.h"

namespace app::module_Math::operationModule {

void OperationModuleUI::onClick(PointerEvent& event) {
  const std::string& name = event.object().name();
  if (name == "exit_btn") {
    exit();
    showMenu();
  }
}

}  // namespace app::module_Math::operationModule
