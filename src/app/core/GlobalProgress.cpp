/*
 * Builds the progress page as a widget that follows the UI root's size and holds the packaged
 * page, which follows the widget.
 */
#include "app/core/GlobalProgress.h"

#include "platform/ui/Package.h"
#include "platform/ui/Root.h"

namespace app::core {

Ptr<GlobalProgress> GlobalProgress::make() {
  auto progress = std::make_shared<GlobalProgress>();
  progress->followSize(ui::Root::current());
  const auto page = ui::Package::create("Public", "ProgressPage");
  page->followSize(*progress);
  progress->addChild(page);
  return progress;
}

}  // namespace app::core
