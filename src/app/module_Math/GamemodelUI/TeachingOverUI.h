// The end screen after a teaching that was replayed from the review.
#pragma once

#include "app/core/Math_core/AbstractIndeGUI.h"

namespace app::module_Math::GamemodelUI {

class TeachingOverUI final : public core::Math_core::AbstractIndeGUI {
  void AbstractAdd() override { addScreenMovie("/taskModule/TeachingOverUI"); }
  void AbstractIndeControl() override;
  void leave();
};

}  // namespace app::module_Math::GamemodelUI
