// The result of a logic game. It closes itself, then says what the child chose; one that could not
// be shown counts as closed.
#pragma once

#include "app/com/utils/utils_math/SoundUnit.h"
#include "app/core/Math_core/AbstractIndeGUI.h"

namespace app::module_Math::logicModule::logicGames {

class LogicGameOver_ui final : public core::Math_core::AbstractIndeGUI {
 public:
  static constexpr EventType<> BTN_CLOSE{"btn_close"};
  static constexpr EventType<> BTN_PLAYAGAIN{"btn_playAgain"};

  LogicGameOver_ui(std::string time, std::string score)
      : _time(std::move(time)), _score(std::move(score)) {}

 private:
  void AbstractAdd() override;
  void AbstractIndeControl() override;
  void leaveAfterFailure() override { closeWith(BTN_CLOSE); }
  void onClick(PointerEvent& event);
  void closeWith(EventType<> choice);

  std::string _time;
  std::string _score;
  SoundUnit _sound;
};

}  // namespace app::module_Math::logicModule::logicGames
