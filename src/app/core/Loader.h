// The windows' load queue: `core::Loader::make(*this)`. It stops every sound at each start, shows
// the shared progress page, and reports failed files to the error log.
#pragma once

#include "app/core/BatchLoader.h"
#include "app/core/GlobalProgress.h"

namespace app::core {

class Loader final : public BatchLoader {
 public:
  static Ptr<Loader> make(Tie owner) { return std::make_shared<Loader>(std::move(owner)); }
  using BatchLoader::BatchLoader;

 private:
  void onStart() override;
  void showProgress() override;
  double moveBar(std::optional<double> share) override;
  void setProgressText(const std::string& text) override;
  void onItemFailed(const LoadItem& item) override;
  void onBatchEnd() override;

  Ptr<GlobalProgress> m_GP;
};

}  // namespace app::core
