/*
 * Copies the settings into the global configuration, prepares the stage and starts the game last,
 * so that the game finds both ready. From then on it only follows the application's activation and
 * passes each change on to the stage's listeners.
 */
#include "app/Main.h"

#include "app/com/conf/Global.h"
#include "app/com/conf/GlobalConfig.h"
#include "app/com/utils/UtilHelp.h"
#include "app/core/UIEvent.h"
#include "platform/device/Device.h"

namespace app {

void Main::start(const Settings& settings) {
  GlobalConfigState& config = GlobalConfig();
  config.CXNAME = "QB";
  config.PLATNANE = "mi";
  config.IsDebug = settings.debug;
  config.PostServer = settings.apiServer;
  config.LibRemotePage = settings.assetServer;
  // The settings are expected without a trailing slash: "host" becomes "host/" here and
  // "host/home" for the pictures.
  config.LibRemote = settings.versionServer + "/";
  config.LibRemoteImg = settings.pictureServer + "/home";
  config.openLoginServer = settings.openLoginServer;
  config.shareServer = settings.shareServer;
  config.visitorPassword = settings.visitorPassword;
  config.salt = settings.salt;
  config.weChatAppId = settings.weChatAppId;
  config.movieMask = settings.movieMask;

  Stage& stage = Global().MainStage;
  stage.removeOwnChildren();
  stage.setColor(0xCCCCCC);
  stage.setShowsStatistics(config.IsDebug);
  stage.on(events::activated, *this, &Main::onActivate);
  stage.on(events::deactivated, *this, &Main::onDeactivate);
  _game.start();
}

void Main::onActivate() {
  Device::current().setKeepsAwake(true);
  Global().MainStage.raise(core::UIEvent::SYS_ACTIVATE);
}

void Main::onDeactivate() {
  Device::current().setKeepsAwake(false);
  // Comes before the event, so that a listener's own sounds are not cut off by it.
  UtilHelp::stopAllSound();
  Global().MainStage.raise(core::UIEvent::SYS_DEACTIVATE);
}

}  // namespace app
