/*
 * Thin wrappers over clips, the mixer and the main stage, which is reached through Global.
 */
#include "app/com/utils/UtilHelp.h"

#include "app/com/conf/Global.h"

namespace app::com::utils::UtilHelp {

int getFrameFromLable(const Clip& mc, std::string_view labelName) {
  return mc.frameOf(labelName).value_or(-1);
}

void stopAllSound() {
  Mixer::current().stopAll();
}

void getFocusStage() {
  Global().MainStage.setFocus(&Global().MainStage);
}

void setFocusObject(DisplayObject& obj) {
  Global().MainStage.setFocus(&obj);
}

void clearGlobalBitmap() {
  Ptr<DisplayObject>& bitmap = Global().backgroundBitmap;
  // A bitmap that lies elsewhere is left in place and stays held in Global; one on the stage is
  // both removed and released.
  if (bitmap && bitmap->parent() == &Global().MainStage) {
    bitmap->removeFromParent();
    bitmap.reset();
  }
}

}  // namespace app::com::utils::UtilHelp
