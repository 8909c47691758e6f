// The application's entry: prepares the stage and the process-wide state, and starts the root view.
#pragma once

#include "app/Game.h"
#include "platform/base/Settings.h"

namespace app {

class Main : public Owner {
 public:
  void start(const Settings& settings);

 private:
  void onActivate();
  void onDeactivate();

  Game _game;
};

}  // namespace app
