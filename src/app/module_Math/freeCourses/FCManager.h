// Hosts the teaching that was chosen in the catalogue, for as often as the child wants to watch it.
// It sends `MODULE_EXIT` when the child has had enough.
#pragma once

#include "app/module_Math/GamemodelUI/AbstractModuleManager.h"

namespace app::module_Math::freeCourses {

class FCManager final : public GamemodelUI::AbstractModuleManager {
 public:
  explicit FCManager(int course);

 private:
  void moduleComplete(Event& evt) override;
};

}  // namespace app::module_Math::freeCourses
