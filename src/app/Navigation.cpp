/*
 * Opens the menu and the start screen, tells whether a screen is up, and picks what to show after
 * a failure. The fallback reaches the start screen through the same function as everyone else.
 */
#include "app/Navigation.h"

#include "app/Game.h"
#include "app/LoginView.h"
#include "app/com/conf/Global.h"
#include "app/com/utils/Window.h"
#include "app/core/Math_core/AbstractGUI.h"
#include "app/module_Math/menuUI.h"
#include "platform/ui/Controls.h"

namespace app {

void showMenu() {
  showWindow<module_Math::menuUI>();
}

void showStartScreen(bool logsIn) {
  const auto screen = showWindow<LoginView>();
  if (!logsIn) {
    // LoginView::onInit() reads this flag, so it must be set before that runs.
    screen->holdSavedLogin();
  }
}

bool isAnyScreenOpen() {
  return std::ranges::any_of(Keeper::current().living(), [](const Ptr<Owner>& kept) {
    // An owner of neither kind gives two null pointers and does not count.
    const auto* window = dynamic_cast<const Window*>(kept.get());
    const auto* screen = dynamic_cast<const core::Math_core::AbstractGUI*>(kept.get());
    return (window && window->isShowing()) || (screen && screen->isShowingOrLoading());
  });
}

void showAfterFailure(bool failedBefore, bool wasStartScreen) {
  if (!failedBefore) {
    showStartScreen();
  } else if (!wasStartScreen) {
    showStartScreen(false);
  } else {
    showStartFailure("这个画面的文件坏了\n请稍后点一下屏幕再试一次", [] {
      // Looked up by name at the tap, so a page that is already gone is simply passed over.
      if (auto* page = Global().MainStage.find<ui::Graph>("startFailure")) {
        page->dispose();
      }
      showStartScreen();
    });
  }
}

}  // namespace app
