// The movie screens' load queue. It lets sounds play on, drops a failed file silently, and keeps
// the window layer hidden from the start of a batch until half a second after its end.
#pragma once

#include "app/core/BatchLoader.h"
#include "app/core/Math_core/PB1.h"

namespace app::core::Math_core {

class Loader final : public BatchLoader {
 public:
  static Ptr<Loader> make(Tie owner) { return std::make_shared<Loader>(std::move(owner)); }
  using BatchLoader::BatchLoader;

 private:
  void showProgress() override;
  double moveBar(std::optional<double> share) override;
  void setProgressText(const std::string& text) override;
  void onBatchEnd() override;

  Ptr<PB1> _pb = std::make_shared<PB1>();
};

}  // namespace app::core::Math_core
