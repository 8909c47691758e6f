// The review of the passed level `ClickLevel`: each practice can be replayed or its ranking opened,
// and the teaching can be watched again.
#pragma once

#include "app/module_Math/LevelWindow.h"

namespace app::module_Math {

class ExerciseUI final : public LevelWindow {
 public:
  ExerciseUI() : LevelWindow("ExerciseUI") {}

 private:
  void onInit() override;
  void showNames(const Xml& document);
  void choose(int practice) const;
  void showRanking(int practice);
  void replayTeaching();

  int gamelevel = 0;
};

}  // namespace app::module_Math
