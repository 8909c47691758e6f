/*
 * Drives one progress clip, `_pb`, through a batch: it is laid over the stage at the start and
 * handed to a separate task at the end.
 */
#include "app/core/Math_core/Loader.h"

#include "app/com/conf/Global.h"
#include "platform/display/TextField.h"

namespace app::core::Math_core {
namespace {

void showWindowLayer(bool shown) {
  Global().MainStage.windowLayer().setVisible(shown);
  Global().MainStage.windowLayer().setInput(shown);
}

/// A task of its own, because the screen may have left, and dropped its loader, by then.
class Afterglow final : public Owner {
 public:
  explicit Afterglow(Ptr<PB1> clip) : _clip(std::move(clip)) {}

 private:
  void onLaunch() override {
    // The clip stays on the stage for these 500 ms as well, and `_clip` shares its ownership, so
    // it does not depend on the loader that launched the task.
    Loop::current().after(500, *this, [this] {
      showWindowLayer(true);
      _clip->removeFromParent();
      end();
    });
  }

  Ptr<PB1> _clip;
};

}  // namespace

void Loader::showProgress() {
  _pb->begin();
  showWindowLayer(false);
}

double Loader::moveBar(std::optional<double> share) {
  DisplayObject& bar = _pb->child("progressBar");
  // Without a share the bar keeps its scale, so the call only reads it. The result is a
  // percentage: a share of 0.25 returns 25.
  bar.setScale(share.value_or(bar.scaleX()), 1);
  return bar.scaleX() * 100;
}

void Loader::setProgressText(const std::string& text) {
  _pb->text("tip").setText(text);
}

void Loader::onBatchEnd() {
  _pb->finish();
  launch<Afterglow>(_pb);
}

}  // namespace app::core::Math_core
