/*
 * Starts the application: `start` queues the shared package, and `onPackage` registers it, builds
 * the UI root and opens the first screen. If that fails, the error is reported and a plain page
 * waits for a tap or key, which runs `start` again. This loop goes on until a package can be used;
 * nothing that needs the root may run before then.
 */
#include "app/Game.h"

#include "app/Navigation.h"
#include "app/com/conf/Global.h"
#include "app/com/data/LibBase.h"
#include "app/core/Cache/Cache.h"
#include "app/loaderItems/ByteArrayItem.h"
#include "platform/base/Text.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Root.h"

namespace app {

void Game::start() {
  Global().TipSound = Http::current().streamSound(LibBase::getUIPath("Poptip.mp3"));
  // Kept like a window's package, so that the application starts without the server once it has
  // started with it.
  const std::string address = LibBase::getUIPath("Public.zip");
  _queue = std::make_unique<LoadQueue>();
  // Set before `start()`, so that no result can come in unheard.
  _queue->onItemFinished = [this](LoadItem& item) { onPackage(item); };
  _queue->add(std::make_shared<loaderItems::ByteArrayItem>(
      address, core::Cache::Inst().getLocalFullPath(address), ItemType::Binary, "Public.zip"));
  _queue->start();
}

void Game::onPackage(const LoadItem& item) {
  // The page of a failed start stays up while it tries again, so that the screen is never blank.
  if (auto* failure = Global().MainStage.find<ui::Graph>("startFailure")) {
    failure->dispose();
  }
  const std::string& address = item.request().address;
  const Bytes* bytes = std::get_if<Bytes>(&item.content());
  // Tells damaged content from content that never came. A broken item has failed too, but its
  // bytes did arrive, so the user is told of a bad file and not of a bad connection.
  const bool arrived = !item.hasFailed() || item.isBroken();
  try {
    if (!bytes) {
      // Sends missing content down the same path as a package that cannot be read.
      throw ContentError(item.error());
    }
    _public = ui::Package::add(address, *bytes);
  } catch (const ContentError& error) {
    if (arrived) {
      // Otherwise the next try could take the same damaged file from the cache. After a mere
      // connection failure the stored copy is left alone.
      core::Cache::Inst().remove(address);
    }
    Loop::current().report(
        ContentError("Public.zip" + (arrived ? concat(" is broken: ", error.what())
                                             : concat(" did not come: ", item.error()))));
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
    // Both listeners go before `retry` runs, so a second tap or key during the try cannot start
    // another one.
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
