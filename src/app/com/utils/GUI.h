// The direct base of all windows: full screen, with key navigation and the activation hooks.
#pragma once

#include "app/com/utils/Window.h"
#include "app/core/KeyManager.h"

namespace app::com::utils {

class GUI : public Window {
 public:
  void dispose() override;
  virtual void SysActivate(Event&) {}
  virtual void SysDeActivate(Event&) {}

 protected:
  using Window::Window;
  /// An override calls this first. It may run again; the key entries then start afresh.
  void onInit() override;

  Ptr<core::KeyManager> mKey;

 private:
  void dropKeys();
};

}  // namespace app::com::utils
