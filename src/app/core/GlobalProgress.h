// The full-screen progress page of the shared package.
#pragma once

#include "facts/Namespaces.h"
#include "platform/ui/Controls.h"

namespace app::core {

class GlobalProgress final : public ui::Widget {
 public:
  /// Of the UI root's size, with its bar full, and not shown yet.
  static Ptr<GlobalProgress> make();

  void SetTitleTip(std::string text) { this->text("ProgressPage/Xinxi").setText(std::move(text)); }
  void SetProgress(double fraction) { bar().setValue(fraction * 100); }
  double getProgress() const { return bar().value(); }

 private:
  ui::ProgressBar& bar() const { return child<ui::ProgressBar>("ProgressPage/Progress"); }
};

}  // namespace app::core
