// The worksheet: twenty questions of one topic, answered on the keypad against the clock, handed
// in for a score, or printed.
#pragma once

#include "app/com/utils/utils_math/ScrollableContainer.h"
#include "app/module_Math/Keyboard_ui.h"
#include "app/module_Math/operationModule/DrillClock.h"
#include "app/module_Math/operationModule/QuestionSheet.h"

namespace app::module_Math::operationModule {

class SuanSuUI final : public core::Math_core::AbstractGUI {
 public:
  SuanSuUI(Ptr<Movie> lastUI, TopicInfo topicInfo, std::string topicTitle)
      : AbstractGUI(std::move(lastUI)),
        _topicInfo(std::move(topicInfo)),
        _topicTitle(std::move(topicTitle)) {}

 private:
  void AbstractAdd() override;
  void AbstractControl() override;
  void exit() override;
  void leaveAfterFailure() override { exit(); }

  void takeKeypad();
  void newSheet();
  void onSheetClick(PointerEvent& event);
  void onPanelClick(PointerEvent& event);
  void moveCaret(double gap);
  void deselect();
  void handIn();
  void showPrintPage();
  void onPrintPageClick(PointerEvent& event);
  void print();

  TopicInfo _topicInfo;
  std::string _topicTitle;
  DrillClock _clock;
  Ptr<QuestionSheet> _sprite;
  /// Scrolls the sheet.
  Ptr<com::utils::utils_math::ScrollableContainer> _view;
  /// Moves with the sheet, in the view.
  Ptr<DisplayObject> _caret;
  /// The print sheet.
  Ptr<Container> _sprite2;
  Ptr<Keyboard_ui> keyboard_ui;
};

}  // namespace app::module_Math::operationModule
