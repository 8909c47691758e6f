// One exam paper: it takes the answers on a scrolling sheet and scores them when they are handed
// in.
#pragma once

#include <deque>

#include "app/core/Math_core/AbstractGUI.h"
#include "app/module_Math/examModule/Paper.h"
#include "platform/base/Loop.h"

namespace app::module_Math::examModule {

class ExamUI final : public core::Math_core::AbstractGUI {
 public:
  explicit ExamUI(int id, Ptr<Movie> lastUI = nullptr) : AbstractGUI(std::move(lastUI)), _id(id) {}

 private:
  void AbstractAdd() override;
  void AbstractControl() override;
  void listenToSheet();
  void startAttempt();
  void setHandedIn(bool isHandedIn);
  void showTime();
  void select(Ptr<TextField> field);
  void type(std::string_view key);
  void placeCursor();
  void onClick(PointerEvent& event);
  void handIn();
  int score();
  template <class Popup, class... Arguments>
  void showOverSnapshot(Arguments&&... arguments);

  int _id;
  Ptr<Clip> _paper;
  Ptr<Clip> _key;
  Paper _topics;
  Timer _time{1000};
  int _s = 0;
  Millis _initS = 0;
  ConnectFeature::Lines lineArr;
  /// In the order of the paper's groups.
  std::deque<ConnectFeature> _connectObjects;
  std::deque<DragFeature> _dragObjects;
  Ptr<TextField> currentText;
  double _cursorGap = 0;
  bool isLookAnswer = false;
};

}  // namespace app::module_Math::examModule
