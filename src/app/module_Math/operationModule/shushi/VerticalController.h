// Keeps the settings of the column drill and its one open problem.
#pragma once

#include "app/module_Math/operationModule/shushi/ColumnDrawing.h"

namespace app::module_Math::operationModule::shushi {

class VerticalController {
 public:
  VerticalController() = delete;

  static void initSet(OperationType type, int max, double tSize, double tSpacing, int jiaNum = 2,
                      Color tColor = 0, const std::string& tFont = "黑体");
  /// Draws a new problem in the open one's place.
  static Ptr<Container> showTM();
  /// Takes the problem off its parent and forgets it.
  static void cleared();
  /// Whether every answer row is filled and right.
  static bool test();
};

}  // namespace app::module_Math::operationModule::shushi
