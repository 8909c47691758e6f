// The page that shows how to get the application from this build's store.
#pragma once

#include "app/com/utils/GUI.h"

namespace app {

class LoadApk final : public GUI {
 public:
  LoadApk() : GUI("LoadApk2.zip", "LoadApk") {}

 private:
  void onInit() override;

  const Ptr<core::Loader> _loader = core::Loader::make(*this);
};

}  // namespace app
