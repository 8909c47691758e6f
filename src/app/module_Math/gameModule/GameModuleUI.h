// The game park: one button for each game. It waits behind a game, and leads back to the menu.
#pragma once

#include "app/core/Math_core/AbstractGUI.h"

namespace app::module_Math::gameModule {

class GameModuleUI final : public core::Math_core::AbstractGUI {
 public:
  using AbstractGUI::AbstractGUI;

 private:
  void AbstractAdd() override;
  void AbstractControl() override;
  template <class Game>
  void offer(const char* button);
};

}  // namespace app::module_Math::gameModule
