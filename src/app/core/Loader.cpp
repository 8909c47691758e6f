/*
 * Gives the load queue its visible side: silence at the start, the progress page, error reports
 * for failed files, and removal of the page at the end.
 */
#include "app/core/Loader.h"

#include "app/com/conf/Global.h"
#include "app/com/utils/UtilHelp.h"
#include "app/core/BugReport.h"
#include "platform/base/Text.h"
#include "platform/ui/Root.h"

namespace app::core {

void Loader::onStart() {
  UtilHelp::stopAllSound();
}

void Loader::showProgress() {
  if (!m_GP) {
    m_GP = GlobalProgress::make();
  }
  ui::Root::current().showWindow(*m_GP);
}

// Without a share it only reads the bar; without a page it returns 0.
double Loader::moveBar(std::optional<double> share) {
  if (m_GP && share) {
    m_GP->SetProgress(*share);
  }
  return m_GP ? m_GP->getProgress() : 0;
}

void Loader::setProgressText(const std::string& text) {
  if (m_GP) {
    m_GP->SetTitleTip(text);
  }
}

void Loader::onItemFailed(const LoadItem& item) {
  // Such an address is left out, so that its failure does not set off another report.
  if (!contains(item.request().address, "/hBug")) {
    BugReport::Log(item.request().address);
  }
}

void Loader::onBatchEnd() {
  if (m_GP) {
    m_GP->removeFromParent();
    Global().iFProgress = true;
  }
}

}  // namespace app::core
