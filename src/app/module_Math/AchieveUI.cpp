/*
 * Fetches the reward pictures from the current page on, then fills that page's cards when the
 * batch has ended. Each picture is loaded under its index as text, and `fillPage` asks for it by
 * the same text. Indexes count from 0, levels and pictures from 1.
 */
#include "app/module_Math/AchieveUI.h"

#include "app/module_Math/RewardPicture.h"
#include "facts/com/data/MathData/MathLevel.h"

namespace app::module_Math {
namespace {

constexpr int rewardCount = GlobalConfigMathState::MaxGameLevels;
// `fillPage` looks up a title for each index below `rewardCount`, so the table must have exactly
// one per level.
static_assert(std::tuple_size_v<decltype(MathLevel::RewardData1)> == rewardCount);
/// A page turn also fetches the next two pages, so that leafing on seldom has to wait long.
constexpr int pagesPerTurn = 3;

}  // namespace

void AchieveUI::onInit() {
  GUI::onInit();
  onClick("Btn_Close", *this, &AchieveUI::dispose);
  _paging.wire(contentPane(), *this, [this] { fetch(pagesPerTurn); });
  _paging.setCount(rewardCount);
  fetch(1);
}

void AchieveUI::fetch(int pages) {
  contentPane()
      .text("Textpagination")
      .setText(concat(_paging.currentPage(), '/', _paging.TotalPage()));
  const int first = _paging.firstIndex();
  // From index 8, three pages of eight cards cover 8 to 31, cut off at `rewardCount`.
  for (int index = first; index < std::min(first + pages * Cardsnum, rewardCount); ++index) {
    load->LibAdd(rewardPicture(index + 1), {concat(index)});
  }
  load->LibStart([this] { fillPage(); });
}

void AchieveUI::fillPage() {
  _paging.fill(contentPane().child<ui::List>("List_Card"), [this](ui::Widget& card, int index) {
    const GlobalConfigMathState& math = GlobalConfig_Math();
    // Index 0 stands for level 1, which is earned once the current level is 2. `Gameover` marks
    // all cards as earned, including the last level's, which has no level after it.
    const bool isEarned = math.Gameover || math.currentGameLevel > index + 1;
    card.text("TextCardName").setText(std::string(MathLevel::RewardData1.at(index)));
    card.controller("c1").setPage(isEarned ? 1 : 0);
    card.child<ui::Image>("GiftPic").setPicture(isEarned ? load->getPic(concat(index)) : nullptr);
  });
}

}  // namespace app::module_Math
