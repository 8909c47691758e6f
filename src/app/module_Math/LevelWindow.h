// What the level card and the review share: both lie above the menu, and close it with themselves
// when they start something.
#pragma once

#include "app/com/utils/GUI.h"

namespace app::module_Math {

class LevelWindow : public GUI {
 public:
  /// Closes the menu beneath this window.
  Action Diefun;

 protected:
  explicit LevelWindow(const std::string& name) : GUI(name + ".zip", name) {}

  void closeWithMenu();
  /// Closes both, and runs the stage of the current level.
  void runStage(int stage);

  const Ptr<core::Loader> ld = core::Loader::make(*this);
};

}  // namespace app::module_Math
