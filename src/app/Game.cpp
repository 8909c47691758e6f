#include "app/Game.h"

#include "app/Navigation.h"
#include "app/com/conf/Global.h"
#include "app/com/data/LibBase.h"
#include "platform/base/Text.h"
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
    const bool arrived = response.succeeded();
    Loop::current().report(
        ContentError("Public.zip" + (arrived ? concat(" is broken: ", error.what())
                                             : concat(" did not come: ", response.error))));
    showStartFailure(arrived ? "程序的文件坏了\n请稍后点一下屏幕再试一次"
                             : "暂时连不上服务器\n请检查网络，然后点一下屏幕再试一次",
                     [this] { start(); });
    return;
  }
  ui::Root::make({1280, 720});
  showStartScreen();
}

void showStartFailure(const std::string& message, Action retry) {
  Stage& stage = Global().MainStage;
  auto& page = stage.add<ui::Graph>(Fill{0xFFF8E7});
  page.setName("startFailure");
  page.setSize(stage.size());
  auto& text = page.add<TextField>(
      message, TextFormat{.size = 40, .color = 0x4A3728, .align = Align::Centre, .leading = 24},
      TextBox{.size = stage.size(), .verticalAlign = VerticalAlign::Middle, .shrinks = true});
  text.setName("message");
  page.anchor(text, ui::Anchor::Stretch, ui::Anchor::Stretch);
  const auto again = [&page, &text, &stage, retry = std::move(retry)] {
    page.off(events::click, page);
    stage.off(events::keyDown, page);
    text.setText("正在连接服务器，请稍等……");
    retry();
  };
  page.on(events::click, page, again);
  stage.on(events::keyDown, page, again);
  stage.on(events::resized, page, [&page, &stage] { page.setSize(stage.size()); });
}

}  // namespace app
