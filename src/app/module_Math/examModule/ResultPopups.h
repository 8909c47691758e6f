// What the child sees on handing in a paper.
#pragma once

#include "app/com/utils/utils_math/SoundUnit.h"
#include "app/core/Math_core/AbstractIndeGUI.h"

namespace app::module_Math::examModule {

/// Plays its sound and shows the time taken.
class ResultPopup : public core::Math_core::AbstractIndeGUI {
 public:
  static constexpr EventType<> BTN_CLOSE{"btn_close"};

 protected:
  explicit ResultPopup(std::string timeText) : _timeText(std::move(timeText)) {}
  void present(const std::string& soundId);

 private:
  void leaveAfterFailure() override { closePopup(); }
  void closePopup();

  std::string _timeText;
  SoundUnit _sound;
};

/// Full marks: uploads the time and shows the rank that it has earned.
class Pass_ui final : public ResultPopup {
 public:
  Pass_ui(int id, std::string timeText, Millis time)
      : ResultPopup(std::move(timeText)), _id(id), _time(time) {}

 private:
  void AbstractAdd() override;
  void AbstractIndeControl() override;
  void showRank();

  int _id;
  Millis _time;
};

class Fail_ui final : public ResultPopup {
 public:
  Fail_ui(std::string timeText, int score) : ResultPopup(std::move(timeText)), _score(score) {}

 private:
  void AbstractAdd() override;
  void AbstractIndeControl() override;

  int _score;
};

}  // namespace app::module_Math::examModule
