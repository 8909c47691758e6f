/*
 * Keeps the window root and the popup container, which sits in another layer of the stage, at one
 * common scale as the stage changes size.
 */
#include "platform/ui/Root.h"

namespace platform::ui {

Root& Root::make(Size designSize) {
  Stage& stage = Stage::current();
  Root& root = stage.windowLayer().add<Root>();
  root._popups = share(stage.overlay().add<Container>());
  root.setDesignSize(designSize);
  root.fitStage();
  stage.on(events::resized, root, &Root::fitStage);
  return root;
}

void Root::fitStage() {
  const Size stage = Stage::current().size();
  // A design of 1000 by 600 on a stage of 2000 by 900 gets scale 1.5 and a size of about 1333 by
  // 600. The lower bound keeps the divisions below from dividing by zero.
  const double scale = std::max(
      1e-3, std::min(stage.width / designSize().width, stage.height / designSize().height));
  setScale(scale);
  _popups->setScale(scale);
  setSize({stage.width / scale, stage.height / scale});
}

void Root::showPopup(const Ptr<Widget>& view) {
  view->followSize(*this);
  _popups->addChild(view);
}

bool Root::isOnTop(const Widget& window) const {
  return _popups->childCount() == 0 && childCount() > 0 && children().back().get() == &window;
}

}  // namespace platform::ui
