/*
 * Loads one ranking, sorts it and shows it ten rows to a page. The global `ClickLevel` and
 * `ClickSmallLevel` choose it, so they must be set before the window opens. After loading, a page
 * button only runs `fillPage` on the entries already held.
 */
#include "app/module_Math/RankingUI.h"

#include "app/Navigation.h"
#include "app/com/conf/GlobalConfig_Math.h"
#include "app/com/data/CmdRequset_Math.h"
#include "app/module_Math/ReplyData.h"
#include "platform/base/Text.h"

namespace app::module_Math {

void RankingUI::onInit() {
  GUI::onInit();
  onClick("Btn_Close", *this, [this] {
    showMenu();
    dispose();
  });
  _paging.wire(contentPane(), *this, [this] { fillPage(); });
  const GlobalConfigMathState& math = GlobalConfig_Math();
  ld->LibAdd(CmdRequset_Math::getRankingList(GlobalConfigMathState::currentMathStoryId,
                                             math.ClickLevel, math.ClickSmallLevel),
             {"RankingList"});
  ld->LibStart([this] { onLoaded(); });
}

// Only the time can make an entry unusable, and `readList` then rejects the whole ranking.
std::optional<RankingUI::Entry> RankingUI::readEntry(const Json& entry) {
  const auto time = durationOf(field(entry, "UseTime"));
  if (!time) {
    return {};
  }
  return Entry{textOf(field(entry, "Name")), *time, textOf(field(entry, "FinishTime"))};
}

void RankingUI::onLoaded() {
  const auto read = [](const Json& reply) { return readList(field(reply, "Data"), readEntry); };
  RankingArr = readReply(*ld, "RankingList", read).value_or(std::vector<Entry>());
  // Stable, so that entries with equal times keep the order of the reply.
  std::ranges::stable_sort(RankingArr, {}, &Entry::useTime);
  _paging.setCount(static_cast<int>(RankingArr.size()));
  fillPage();
}

void RankingUI::fillPage() {
  _paging.fill(contentPane().child<ui::List>("List_Score"), [this](ui::Widget& row, int index) {
    const Entry& entry = RankingArr[index];
    // `index` counts through the whole ranking, so the first row of page 2 shows 11.
    row.text("TextId").setNumber(index + 1);
    row.text("TextName").setText(entry.name);
    // From milliseconds to seconds: 12500 is passed on as 12.5.
    row.text("TextTime").setNumber(entry.useTime / 1000);
    row.text("TextFinish").setText(replaceFirst(entry.finishTime, "T", " "));
  });
}

}  // namespace app::module_Math
