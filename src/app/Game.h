// The root view: fetches the popup sound and the shared package, then builds the UI root and shows
// the first screen.
#pragma once

#include "facts/Namespaces.h"
#include "platform/net/Http.h"
#include "platform/net/LoadQueue.h"
#include "platform/ui/Package.h"

namespace app {

class Game : public Owner {
 public:
  void start();

 private:
  void onPackage(const LoadItem& item);

  /// Made anew at each try, which happens at a tap, never within the queue's own report.
  std::unique_ptr<LoadQueue> _queue;
  Ptr<const ui::Package> _public;
};

/// A full page that says why the application cannot go on, and runs `retry` at a tap or a key.
/// Built in, since it must show where no package can be trusted to build a popup from.
void showStartFailure(const std::string& message, Action retry);

}  // namespace app
