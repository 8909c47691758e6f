// The ranking of the chosen practice of the chosen level, fastest first. It leads back to the menu.
#pragma once

#include "app/com/utils/GUI.h"
#include "app/module_Math/Paging.h"

namespace app::module_Math {

class RankingUI final : public GUI {
 public:
  RankingUI() : GUI("RankingUI(3.0).zip", "RankingUI") {}

 private:
  void onInit() override;
  void onLoaded();
  void fillPage();

  struct Entry {
    std::string name;
    double useTime;
    std::string finishTime;
  };
  static std::optional<Entry> readEntry(const Json& entry);

  std::vector<Entry> RankingArr;
  Paging _paging{10};
  Ptr<core::Loader> ld = core::Loader::make(*this);
};

}  // namespace app::module_Math
