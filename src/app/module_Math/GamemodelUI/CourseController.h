// Runs one stage of a course, the one at the course position: `launch<CourseController>()`. When
// the stage is complete it hands on to the next controller or to a result window.
#pragma once

#include "app/core/Loader.h"
#include "app/module_Math/GamemodelUI/AbstractModuleManager.h"

namespace app::module_Math::GamemodelUI {

class CourseController final : public AbstractModuleManager {
  void onLaunch() override;
  void moduleComplete(Event& evt) override;
  Ptr<IIndeModule> createModule() const;
  void postStage();

  int _stage = 0;
  Ptr<core::Loader> ld = core::Loader::make(*this);
};

}  // namespace app::module_Math::GamemodelUI
