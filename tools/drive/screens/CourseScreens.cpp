// The screens around a course. The number is a level, or for the result windows a score.
#include "app/module_Math/ExerciseUI.h"
#include "app/module_Math/GamemodelUI/GameFailUI.h"
#include "app/module_Math/GamemodelUI/GameOverUI.h"
#include "app/module_Math/GamemodelUI/GameSuccessUI.h"
#include "app/module_Math/GamemodelUI/TeachingOverUI.h"
#include "app/module_Math/GamemodelUI/TitlesAnimationUI.h"
#include "app/module_Math/TaskMathUI.h"
#include "app/module_Math/freeCourses/FreeCoursesUI.h"
#include "app/module_Math/freeCourses/TeachingOver_ui.h"
#include "drive/Driver.h"

namespace drive {
namespace {

using namespace app;
using namespace app::module_Math;
using namespace app::module_Math::GamemodelUI;

/// Level 0 is the current one.
template <class Screen>
void showForLevel(int level) {
  auto& math = GlobalConfig_Math();
  // With 0, a current level of 7 stays 7, and one below 1 becomes 1. ClickLevel is set along with
  // it, so the two agree whatever was chosen before.
  math.currentGameLevel = math.ClickLevel = level > 0 ? level : std::max(math.currentGameLevel, 1);
  showWindow<Screen>();
}

template <class Screen>
void showForScore(int score) {
  // The score reaches the window through the shared settings, not as an argument, so it has to be
  // written before the window is shown.
  GlobalConfig_Math()._score = score;
  showWindow<Screen>();
}

// Only the first three entries and GameFailUI use the number. GameSuccessUI gets a score of 100
// whatever is asked, and the rest drop the number.
const ScreenEntry entries[] = {
    {"TaskMathUI", showForLevel<TaskMathUI>},
    {"ExerciseUI", showForLevel<ExerciseUI>},
    {"GameOverUI", showForLevel<GameOverUI>},
    {"GameSuccessUI", [](int) { showForScore<GameSuccessUI>(100); }},
    {"GameFailUI", showForScore<GameFailUI>},
    {"TitlesAnimationUI", [](int) { TitlesAnimationUI::playThenShowMenu(); }},
    {"TeachingOverUI", [](int) { launch<TeachingOverUI>(); }},
    {"FreeCoursesUI", [](int) { launch<freeCourses::FreeCoursesUI>(); }},
    {"TeachingOver_ui", [](int) { launch<freeCourses::TeachingOver_ui>(); }},
};

}  // namespace
}  // namespace drive
