// The fixture for tests that play the whole application. A journey fails when a file is missing or
// a screen meets a content error, unless the test has taken that from `problems()` itself.
#pragma once

#include <gmock/gmock.h>

#include "drive/Driver.h"
#include "platform/base/Text.h"

namespace support {

using namespace platform;

class Journey : public testing::Test, public drive::Driver {
 protected:
  explicit Journey(drive::Options options = {}) : Driver(std::move(options)) {}
  void TearDown() override { EXPECT_THAT(problems(), testing::IsEmpty()); }
};

}  // namespace support
