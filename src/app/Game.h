// The root view: fetches the popup sound and the shared package, then builds the UI root and shows
// the first screen.
#pragma once

#include "app/Namespaces.h"
#include "platform/net/Http.h"
#include "platform/ui/Package.h"

namespace app {

class Game : public Owner {
 public:
  void start();

 private:
  void onPackage(Response& response);
  /// Built in, since no package is there to build a popup from.
  void showFailure();

  Ptr<const ui::Package> _public;
};

}  // namespace app
