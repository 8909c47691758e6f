// The popup with the medal, for a child who has finished the last level.
#pragma once

#include "app/com/utils/GUI.h"

namespace app::module_Math {

class TaskOverUI final : public GUI {
 public:
  TaskOverUI() : GUI("TaskOverUI.zip", "TaskOverUI") {}

 private:
  void onInit() override;

  Ptr<core::Loader> ld = core::Loader::make(*this);
};

}  // namespace app::module_Math
