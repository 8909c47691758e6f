/*
 * Turns the shared score and time into texts and a bar height, and animates bars for the result
 * windows.
 */
#include "app/module_Math/GamemodelUI/ResultWindow.h"

#include "app/com/conf/GlobalConfig_Math.h"

namespace app::module_Math::GamemodelUI {

void ResultWindow::grow(ui::Widget& bar, double height) {
  // The tween's callback holds this pointer for as long as it sets the height.
  const auto column = share(bar.widget("bar_v"));
  column->setHeight(0);
  // A very short time can make the caller's height negative once the base is taken off; such a bar
  // stays at 0.
  tweenValue(*this, {2000, Ease::OutBack}, 0, std::max(height, 0.0),
             [column](double value) { column->setHeight(value); });
}

void ResultWindow::fitOrnament(ui::Widget& bar, double room) const {
  ui::Widget& ornament = bar.widget("bg3");
  if (room < ornament.size().height) {
    ornament.setY(areaHeight() - baseHeight() - 10);
  }
}

void ResultWindow::showPracticeResult(bool fitsOrnament) {
  const int score = GlobalConfig_Math()._score;
  ui::Widget& bar = contentPane().widget("Score_Bar");
  contentPane().text("TextTime").setNumber(GlobalConfig_Math().timer / 1000);
  contentPane().text("TextScore").setNumber(score);
  bar.text("TextScore2").setNumber(score);
  // The score is rounded up to whole tenths of the area: with an area of 400 and a base of 20, a
  // score of 85 counts as 9 tenths and gives 360 + 20 = 380.
  const double height = areaHeight() / 10 * std::ceil(score / 10.0) + baseHeight();
  if (fitsOrnament) {
    fitOrnament(bar, height);
  }
  grow(bar, height);
}

}  // namespace app::module_Math::GamemodelUI
