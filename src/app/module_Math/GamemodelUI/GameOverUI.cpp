/*
 * Wires the buttons, empties the bar list and asks the server for the user's times on this course.
 * When the answer is there, drawChart turns it into seconds, labels the axis and adds one growing
 * bar for each practice. An answer without enough entries leaves the chart without bars, while the
 * buttons work regardless.
 */
#include "app/module_Math/GamemodelUI/GameOverUI.h"

#include "app/Navigation.h"
#include "app/com/conf/GlobalConfig_Math.h"
#include "app/com/data/CmdRequset_Math.h"
#include "app/module_Math/RankAllingUI.h"
#include "app/module_Math/RewardsUI.h"
#include "platform/base/Text.h"
#include "platform/ui/List.h"

namespace app::module_Math::GamemodelUI {
namespace {

constexpr const char* rankId = "MyRank";
constexpr int axisSteps = 5;

/// The practices' times in seconds, rounded up to hundredths; none unless all three are there.
std::vector<double> secondsIn(const Json& entries) {
  constexpr std::size_t practices = GlobalConfigMathState::MaxSmallLevels;
  std::vector<double> seconds;
  if (entries.is_array() && entries.size() >= practices) {
    for (std::size_t index = 0; index < practices; ++index) {
      // An entry without a usable number counts as 0, so the bars keep their places.
      const double time = numberOf(field(entries[index], "UseTime")).value_or(0);
      // Dividing by 10 before rounding up and by 100 after it keeps two decimals: 12345 gives
      // 1234.5, then 1235, then 12.35 seconds.
      seconds.push_back(std::ceil(std::max(time, 0.0) / 10) / 100);
    }
  }
  return seconds;
}

}  // namespace

void GameOverUI::onInit() {
  GUI::onInit();
  for (const char* button : {"Btn_GetRewards", "Btn_ViewGifts"}) {
    onClick(button, *this, [] { showWindow<RewardsUI>(); });
  }
  onClick("Btn_Ranking", *this, [this] {
    dispose();
    showWindow<RankAllingUI>();
  });
  onClick("Btn_Home", *this, [this] {
    dispose();
    showMenu();
  });

  // Clears the list before the request goes out, so that drawChart adds its bars to an empty one.
  contentPane().child<ui::List>("TimeList").returnItemsToPool();
  const auto& math = GlobalConfig_Math();
  ld->LibAdd(CmdRequset_Math::GetMyRanking(math.currentMathStoryId, math.currentGameLevel),
             {rankId});
  ld->LibStart([this] { drawChart(); });
}

void GameOverUI::drawChart() {
  // A missing answer becomes an empty Json, which is no array and so yields no times.
  const auto seconds = secondsIn(field(ld->getCMD(rankId).value_or(Json()), "Data"));
  if (seconds.empty()) {
    return;
  }
  const double longest = std::ranges::max(seconds);
  // Rounded up to a whole number so that the axis reaches past the longest time: 12.35 / 5 = 2.47
  // gives a step of 3 and the marks 3, 6, 9, 12 and 15.
  const double step = std::ceil(longest / axisSteps);
  for (int mark = 1; mark <= axisSteps; ++mark) {
    contentPane().text(concat("Text", mark)).setNumber(step * mark);
  }
  for (const double time : seconds) {
    ui::Widget& bar = contentPane().child<ui::List>("TimeList").addItemFromPool();
    bar.text("TimeText").setNumber(time);
    fitOrnament(bar, areaHeight() / axisSteps * step + baseHeight());
    // Bars are scaled to the longest time, not to the axis marks: with an area of 400 and a base
    // of 20, the longest grows to 380 and one of half its time to 180. The test keeps three zero
    // times from dividing by zero.
    grow(bar, longest > 0 ? time / longest * areaHeight() - baseHeight() : 0);
  }
}

}  // namespace app::module_Math::GamemodelUI
