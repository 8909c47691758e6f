// The course position and the last practice's result: `GlobalConfig_Math().currentGameLevel`.
#pragma once

#include <optional>
#include <string>

#include "facts/Namespaces.h"
#include "platform/base/Keeper.h"

namespace app::com::conf {

/// The last stage that the server knows to be finished.
struct GameStatus {
  int GameLevel = 0;
  int SmallLevel = 0;
};

struct GlobalConfigMathState {
  static constexpr int currentMathStoryId = 1;
  static constexpr int MaxGameLevels = 101;
  static constexpr int totalCourses = MaxGameLevels;
  /// Practices per level.
  static constexpr int MaxSmallLevels = 3;
  /// Teaching paragraphs per level.
  static constexpr int d = 4;
  static constexpr int blackboardID = 0;
  static constexpr int blackboardStyle = 0;
  static constexpr int rightSoundNum = 4;
  static constexpr int wrongSoundNum = 4;
  /// The id under which every movie screen queues its screen movie.
  static constexpr const char* UI_ID = "$screenMovie";

  int currentGameLevel = 0;
  /// -1 opening animation, 0 teaching, 1 to 3 the practices, 4 closing animation.
  int currentSmallLevel = 0;
  /// The level and stage chosen for a review or a ranking.
  int ClickLevel = 0;
  int ClickSmallLevel = 0;

  int _score = 0;
  /// The last practice's time in milliseconds; 0 while one runs.
  double timer = 0;
  /// When the present stage began, as the server is told.
  std::string finishTime;
  bool IfComplete = false;

  std::optional<GameStatus> GameStatusinfo;
  bool Gameover = false;
  /// A practice is being replayed from the review.
  bool Exercise = false;
  /// The logic module is open.
  bool ifCourse = false;
};

inline GlobalConfigMathState& GlobalConfig_Math() {
  return perRun<GlobalConfigMathState>();
}

}  // namespace app::com::conf
