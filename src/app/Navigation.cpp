#include "app/Navigation.h"

#include "app/LoginView.h"
#include "app/com/utils/Window.h"
#include "app/core/Math_core/AbstractGUI.h"
#include "app/module_Math/menuUI.h"

namespace app {

void showMenu() {
  showWindow<module_Math::menuUI>();
}

void showStartScreen() {
  showWindow<LoginView>();
}

bool isAnyScreenOpen() {
  return std::ranges::any_of(Keeper::current().living(), [](const Ptr<Owner>& kept) {
    const auto* window = dynamic_cast<const Window*>(kept.get());
    const auto* screen = dynamic_cast<const core::Math_core::AbstractGUI*>(kept.get());
    return (window && window->isShowing()) || (screen && screen->isShowingOrLoading());
  });
}

}  // namespace app
