/*
 * Loads the picture named after `PLATNANE` from the server and puts it into `Img` when it has
 * come; `Btn_Close` works meanwhile.
 */
#include "app/LoadApk.h"

#include "app/com/conf/GlobalConfig.h"
#include "platform/ui/Controls.h"

namespace app {

void LoadApk::onInit() {
  GUI::onInit();
  onClick("Btn_Close", *this, &LoadApk::dispose);
  const GlobalConfigState& config = GlobalConfig();
  _loader->LibAdd(config.LibRemotePage + "/lib/LoadApk/" + config.PLATNANE + ".png", {"img"});
  _loader->LibStart(
      [this] { contentPane().child<ui::Image>("Img").setPicture(_loader->getPic("img")); });
}

}  // namespace app
