#include "app/Game.h"

#include "app/Navigation.h"
#include "app/com/conf/Global.h"
#include "app/com/data/LibBase.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Root.h"

namespace app {

void Game::start() {
  Global().TipSound = Http::current().streamSound(LibBase::getUIPath("Poptip.mp3"));
  Http::current().send(LibBase::getUIPath("Public.zip"), *this,
                       [this](Response& response) { onPackage(response); });
}

void Game::onPackage(Response& response) {
  // The page of a failed start stays up while it tries again, so that the screen is never blank.
  if (auto* failure = Global().MainStage.find<ui::Graph>("startFailure")) {
    failure->dispose();
  }
  try {
    _public = ui::Package::add(LibBase::getUIPath("Public.zip"), response.body);
  } catch (const ContentError& error) {
    Loop::current().report(
        ContentError("Public.zip: " + (response.succeeded() ? error.what() : response.error)));
    showFailure();
    return;
  }
  ui::Root::make({1280, 720});
  showStartScreen();
}

void Game::showFailure() {
  Stage& stage = Global().MainStage;
  auto& page = stage.add<ui::Graph>(Fill{0xFFF8E7});
  page.setName("startFailure");
  page.setSize(stage.size());
  auto& message = page.add<TextField>(
      "暂时连不上服务器\n请检查网络，然后点一下屏幕再试一次",
      TextFormat{.size = 40, .color = 0x4A3728, .align = Align::Centre, .leading = 24},
      TextBox{.size = stage.size(), .verticalAlign = VerticalAlign::Middle, .shrinks = true});
  message.setName("message");
  page.anchor(message, ui::Anchor::Stretch, ui::Anchor::Stretch);
  const auto retry = [this, &page, &message, &stage] {
    page.off(events::click, page);
    stage.off(events::keyDown, page);
    message.setText("正在连接服务器，请稍等……");
    start();
  };
  page.on(events::click, page, retry);
  stage.on(events::keyDown, page, retry);
  stage.on(events::resized, page, [&page, &stage] { page.setSize(stage.size()); });
}

}  // namespace app
