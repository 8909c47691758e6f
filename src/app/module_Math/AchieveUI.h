// The reward album: a card for each level, which shows its reward once the level is passed.
#pragma once

#include "app/com/utils/GUI.h"
#include "app/module_Math/Paging.h"

namespace app::module_Math {

class AchieveUI final : public GUI {
 public:
  AchieveUI() : GUI("AchieveUI.zip", "AchieveUI") {}

 private:
  void onInit() override;
  /// Shows the page once the pictures of so many pages from it on have been fetched.
  void fetch(int pages);
  void fillPage();

  static constexpr int Cardsnum = 8;
  Paging _paging{Cardsnum};
  Ptr<core::Loader> load = core::Loader::make(*this);
};

}  // namespace app::module_Math
