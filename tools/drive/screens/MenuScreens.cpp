// The menu, the windows of rewards and rankings, the keypad and the small popups.
#include "app/module_Math/AchieveUI.h"
#include "app/module_Math/Keyboard_ui.h"
#include "app/module_Math/RankAllingUI.h"
#include "app/module_Math/RankingUI.h"
#include "app/module_Math/RewardsUI.h"
#include "app/module_Math/TaskOverUI.h"
#include "app/module_Math/menuUI.h"
#include "app/module_Math/others_ui/Box_ui.h"
#include "app/module_Math/others_ui/RankList_ui.h"
#include "drive/Driver.h"

namespace drive {
namespace {

using namespace app::module_Math;
using others_ui::RankList_ui;

/// A number above 0 is the level, whose first practice is chosen.
template <class T>
void openAtLevel(int level) {
  auto& math = app::GlobalConfig_Math();
  // With 0 the level and the practice stay as they were. Any higher number sets all four fields
  // before the window is shown, so the current and the clicked choice agree.
  if (level > 0) {
    math.currentGameLevel = math.ClickLevel = level;
    math.currentSmallLevel = math.ClickSmallLevel = 1;
  }
  app::showWindow<T>();
}

// AchieveUI passes the number on as it is, so 0 keeps the current level. Rewards and both rankings
// raise 0 to 1 and thereby move to the first practice of level 1. For RankList_ui the number is an
// exam paper, again at least 1.
const ScreenEntry entries[] = {
    {"menuUI", [](int) { app::showWindow<menuUI>(); }},
    {"TaskOverUI", [](int) { app::showWindow<TaskOverUI>(); }},
    {"AchieveUI", openAtLevel<AchieveUI>},
    {"RewardsUI", [](int level) { openAtLevel<RewardsUI>(std::max(level, 1)); }},
    {"RankingUI", [](int level) { openAtLevel<RankingUI>(std::max(level, 1)); }},
    {"RankAllingUI", [](int level) { openAtLevel<RankAllingUI>(std::max(level, 1)); }},
    {"Keyboard_ui", [](int) { launch<Keyboard_ui>(); }},
    {"Box_ui", [](int) { launch<others_ui::Box_ui>("还有题目没有做完哦！"); }},
    {"RankList_ui",
     [](int paper) { launch<RankList_ui>(std::max(paper, 1), RankList_ui::TYPE_EXAM); }},
};

}  // namespace
}  // namespace drive
