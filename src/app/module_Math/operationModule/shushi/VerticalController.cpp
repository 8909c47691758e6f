#include "app/module_Math/operationModule/shushi/VerticalController.h"

#include <utility>

#include "platform/base/Keeper.h"

namespace app::module_Math::operationModule::shushi {

namespace {

struct State {
  OperationType _type = OperationType::TYPE_JIA;
  int _max = 0;
  int _jiaNum = 2;
  Lettering lettering;
  /// Its parent owns it, so that it goes with a screen that is abandoned.
  std::weak_ptr<ColumnDrawing> _showContainer;
};

}  // namespace

void VerticalController::initSet(OperationType type, int max, double tSize, double tSpacing,
                                 int jiaNum, Color tColor, const std::string& tFont) {
  auto& state = perRun<State>();
  state._type = type;
  // A factor is drawn until it is no multiple of ten, which takes a range beyond 0.
  state._max = std::max(max, type == OperationType::TYPE_CHENG ? 1 : 0);
  state._jiaNum = std::max(jiaNum, 2);
  state.lettering = {tSize, tSpacing, tColor, tFont};
}

Ptr<Container> VerticalController::showTM() {
  cleared();
  auto& state = perRun<State>();
  const auto drawing = std::make_shared<ColumnDrawing>(
      state._type, drawOperands(state._type, state._max, state._jiaNum), state.lettering);
  state._showContainer = drawing;
  return drawing;
}

void VerticalController::cleared() {
  if (const auto drawing = std::exchange(perRun<State>()._showContainer, {}).lock()) {
    drawing->removeFromParent();
  }
}

bool VerticalController::test() {
  const auto drawing = perRun<State>()._showContainer.lock();
  return drawing && drawing->isSolved();
}

}  // namespace app::module_Math::operationModule::shushi
