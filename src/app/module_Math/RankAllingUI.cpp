/*
 * Wires the buttons first and then asks for the ranks, which `onLoaded` turns into list rows. The
 * chosen practice reaches `RankingUI` through the global `ClickSmallLevel`; the level shown there
 * is `ClickLevel`, which this window leaves as it is.
 */
#include "app/module_Math/RankAllingUI.h"

#include "app/com/conf/GlobalConfig_Math.h"
#include "app/com/data/CmdRequset_Math.h"
#include "app/module_Math/GamemodelUI/GameOverUI.h"
#include "app/module_Math/RankingUI.h"
#include "app/module_Math/ReplyData.h"
#include "platform/base/Text.h"

namespace app::module_Math {
namespace {

constexpr int practices = GlobalConfigMathState::MaxSmallLevels;

std::optional<std::vector<int>> readRanks(const Json& reply) {
  // One entry without a usable rank makes `readList` give up the whole list, and the reply then
  // counts as missing.
  return readList(field(reply, "Data"), [](const Json& entry) {
    return integerOf(field(entry, "Rows"), 0, std::numeric_limits<int>::max());
  });
}

}  // namespace

void RankAllingUI::onInit() {
  GUI::onInit();
  onClick("Btn_Close", *this, [this] {
    showWindow<GamemodelUI::GameOverUI>();
    dispose();
  });
  for (int practice = 1; practice <= practices; ++practice) {
    onClick(concat("Btn_AllRanking", practice), *this, [this, practice] {
      // Written before the window opens, because `RankingUI` builds its request from it.
      GlobalConfig_Math().ClickSmallLevel = practice;
      showWindow<RankingUI>();
      dispose();
    });
  }
  ld->LibAdd(CmdRequset_Math::GetMyRanking(GlobalConfigMathState::currentMathStoryId,
                                           GlobalConfig_Math().currentGameLevel),
             {"MyRank"});
  ld->LibStart([this] { onLoaded(); });
}

void RankAllingUI::onLoaded() {
  auto& list = contentPane().child<ui::List>("List_Ranking");
  list.returnItemsToPool();
  // A failed reply becomes an empty vector and leaves the list empty. Ranks beyond the number of
  // practices are dropped.
  for (const int rank : readReply(*ld, "MyRank", readRanks).value_or(std::vector<int>())) {
    if (list.itemCount() < practices) {
      // 0 stands for a practice without a time.
      const std::string text = rank > 0 ? concat("第", rank, "名") : "暂无名次";
      list.addItemFromPool().text("TextRanking").setText(text);
    }
  }
}

}  // namespace app::module_Math
