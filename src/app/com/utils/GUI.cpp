/*
 * Gives a window its key manager and its activation listeners once its content is built, and takes
 * the keys down again when the window is built anew or disposed of.
 */
#include "app/com/utils/GUI.h"

#include "app/com/conf/Global.h"
#include "app/core/UIEvent.h"
#include "platform/ui/Root.h"

namespace app::com::utils {

void GUI::onInit() {
  dropKeys();
  mKey = std::make_shared<core::KeyManager>(*this);
  followSize(ui::Root::current());
  Global().MainStage.on(core::UIEvent::SYS_ACTIVATE, *this, &GUI::SysActivate);
  Global().MainStage.on(core::UIEvent::SYS_DEACTIVATE, *this, &GUI::SysDeActivate);
}

void GUI::dispose() {
  dropKeys();
  Window::dispose();
}

void GUI::dropKeys() {
  // mKey still points at the disposed manager afterwards, until onInit replaces it.
  if (mKey) {
    mKey->dispose();
    Keeper::current().park(mKey);  // This may be running inside one of its key presses.
  }
}

}  // namespace app::com::utils
