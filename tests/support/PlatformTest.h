// The fixture for tests that need a stage and a clock, but no server and no content.
#pragma once

#include <gmock/gmock.h>

#include "platform/runtime/Runtime.h"

namespace support {

using namespace platform;

class PlatformTest : public testing::Test, public Owner {
 protected:
  PlatformTest() {
    runtime.loop.onError = [this](const std::string& error) { errors.push_back(error); };
  }

  void frames(int count) { runtime.wait((count * 1000 + framesPerSecond - 1) / framesPerSecond); }
  void act(const Action& action) { runtime.loop.handle(action); }
  void tap(Point at) { drag(at, at); }
  void drag(Point from, Point to) {
    act([&] { stage.pressPointer(from); });
    act([&] { stage.releasePointer(to); });
  }
  /// A handler that adds a word to `log`.
  Action note(std::string word) {
    return [this, word] { log += log.empty() ? word : " " + word; };
  }

  std::string log;
  std::vector<std::string> errors;
  TemporaryFolder folder;
  Runtime runtime{{.folders = Folders::under(folder.path()), .virtualEpoch = 0, .seed = 1}};
  Stage& stage = *runtime.stage;
};

}  // namespace support
