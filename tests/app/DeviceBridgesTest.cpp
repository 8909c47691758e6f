#include "app/bridges/Ane.h"
#include "app/core/WeiXinApi.h"
#include "platform/base/Text.h"
#include "support/PlatformTest.h"
#include "support/StandInDevice.h"

namespace support {
namespace {

using namespace app::bridges;
using DeviceBridges = PlatformTest;

TEST_F(DeviceBridges, WeChatRegistersOnceAndReportsOnlyTheCodesThatItPublishes) {
  auto& weChat = replace<StandInWeChat>(runtime.device.weChat);
  for (const int errorCode : {0, -1, -2, -3, -4, -5}) {
    weChat.outcome.errorCode = errorCode;
    app::core::WeiXinApi::getInstance().LoginWX(
        *this, [this](const std::string& code) { note(code)(); },
        [this](int error) { note(concat(error))(); });
    frames(1);
  }
  // Six logins leave four entries: 0 brings the code, -2 to -4 reach the error callback, and -1
  // and -5 leave no trace. The single registration below shows that later logins reuse the first.
  EXPECT_EQ(log, "granted -2 -3 -4");
  EXPECT_EQ(weChat.registrations, 1);
}

TEST_F(DeviceBridges, AToolNeedsTheExtensionAndReadsItsDeviceInfo) {
  EXPECT_THROW(Ane::TOther(), MissingContext);
  // The value for mac holds a second colon; only the part up to it is kept, so a0 is expected and
  // not a0:b1.
  replace<StandInInstaller>(runtime.device.installer).tools->answer = "model:pad|mac:a0:b1";
  EXPECT_THAT(Ane::TOther().AppDeviceInfo(),
              testing::ElementsAre(testing::Pair("mac", "a0"), testing::Pair("model", "pad")));
  Ane::TOther().dispose();
  // After dispose the tool is back to having no context, although the extension itself is still
  // there.
  EXPECT_THROW(Ane::TOther().AppInstall("a.apk"), MissingContext);
}

TEST_F(DeviceBridges, APermissionRequestSucceedsOnlyWhenAllAreGranted) {
  const auto tools = replace<StandInInstaller>(runtime.device.installer).tools;
  ToolPermission& tool = Ane::TPermission();
  tool.on(TPermissionEvent::success, *this, note("successEvent"));
  tool.on(TPermissionEvent::fail, *this, note("failEvent"));
  tool.AppRequestPermissions({PermissionType::CAMERA}, *this, note("yes"), note("no"));
  tools->dispatch(StatusEvent("other", "a:1"));
  tools->dispatch(StatusEvent(TPermissionEvent::result, "a:1|b:0|c:0"));
  tools->dispatch(StatusEvent(TPermissionEvent::result, "a:1|b:1"));
  // The status named other leaves no entry. Two denials in one result give a single no, and the
  // callback comes before the event. The second result is reported as well, so the callbacks
  // outlive the first.
  EXPECT_EQ(log, "no failEvent yes successEvent");
}

}  // namespace
}  // namespace support
