// The child's own rank in each practice of the level just finished, with the ways to their full
// rankings and back to the course's end.
#pragma once

#include "app/com/utils/GUI.h"

namespace app::module_Math {

class RankAllingUI final : public GUI {
 public:
  RankAllingUI() : GUI("RankAllingUI.zip", "RankAllingUI") {}

 private:
  void onInit() override;
  void onLoaded();

  Ptr<core::Loader> ld = core::Loader::make(*this);
};

}  // namespace app::module_Math
