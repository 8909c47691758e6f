// The card of the current level: its theme, the stage that comes next, and the buttons that start,
// continue or restart it.
#pragma once

#include "app/module_Math/LevelWindow.h"

namespace app::module_Math {

class TaskMathUI final : public LevelWindow {
 public:
  TaskMathUI() : LevelWindow("TaskMathUI") {}

 private:
  void onInit() override;
  void loadPictures(int stagePicture);
  void start();
  void restart();
};

}  // namespace app::module_Math
