// What the three windows after a stage share: bars that grow, measured by the heights of the
// chart's area "bg" and of its base "bg2".
#pragma once

#include "app/com/utils/GUI.h"

namespace app::module_Math::GamemodelUI {

class ResultWindow : public GUI {
 protected:
  explicit ResultWindow(const std::string& name) : GUI(name + ".zip", name) {}

  double areaHeight() const { return contentPane().widget("bg").size().height; }
  double baseHeight() const { return contentPane().widget("bg2").size().height; }
  /// Lets the "bar_v" of `bar` grow from nothing.
  void grow(ui::Widget& bar, double height);
  /// Moves the ornament "bg3" of `bar` down when it is taller than `room`.
  void fitOrnament(ui::Widget& bar, double room) const;
  /// The time and the score of the practice that has just ended, with the score as a bar. Only a
  /// short bar of a failure moves its ornament; a full one leaves it where the package put it.
  void showPracticeResult(bool fitsOrnament);
};

}  // namespace app::module_Math::GamemodelUI
