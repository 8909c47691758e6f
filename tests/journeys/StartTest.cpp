/*
 * Checks the app's start without its shared package, its move to the background and the driver's
 * text commands. Server replies are made to fail or to come late, so that the failure message and
 * the second try can be seen in between.
 */
#include "app/com/conf/Global.h"
#include "app/com/data/LibBase.h"
#include "app/core/Cache/Cache.h"
#include "app/core/UIEvent.h"
#include "drive/Commands.h"
#include "platform/ui/Root.h"
#include "support/Journey.h"

namespace support {
namespace {

using Start = Journey;

TEST_F(Start, WithoutTheSharedPackageAMessageShowsAndATapTriesAgain) {
  // Once kept, the package serves without the server; the first start has no copy.
  fail("Public.zip");
  std::filesystem::remove(
      app::core::Cache::Inst().getLocalFullPath(app::com::data::LibBase::getUIPath("Public.zip")));
  restart();
  tap("startFailure");
  EXPECT_THAT(text("message"), testing::HasSubstr("再试一次"));
  EXPECT_EQ(problems().size(), 2U);
  fail("");
  // Five seconds of delay leave time to see the waiting message before the package arrives and the
  // message goes.
  tamper = [](const Request& request, Response&) {
    return request.address.ends_with("Public.zip") ? Millis(5000) : Millis(0);
  };
  tap("startFailure");
  EXPECT_THAT(text("message"), testing::HasSubstr("请稍等"));
  wait(5000);
  EXPECT_FALSE(sees("startFailure"));
  EXPECT_EQ(ui::Root::current().size(), Size(1280, 800));
}

TEST_F(Start, GoingToTheBackgroundSilencesEverythingFirstAndLetsTheScreenSleep) {
  foreground();
  EXPECT_TRUE(runtime().device.keepsAwake());
  playSound(app::Global().TipSound);
  EXPECT_THAT(heard(), testing::Contains("/lib/qb/Poptip.mp3"));
  Scope scope;
  // Starts at -1, so that an event that did not come differs from silence. The count is taken
  // inside the listener, which requires the sounds to have stopped before it hears SYS_DEACTIVATE.
  int playing = -1;
  stage().on(app::core::UIEvent::SYS_DEACTIVATE, scope,
             [&] { playing = Mixer::current().playingCount(); });
  background();
  EXPECT_EQ(playing, 0);
  EXPECT_FALSE(runtime().device.keepsAwake());
}

TEST_F(Start, TheDriversCommandsAnswerInJson) {
  const auto run = [this](const std::string& line) { return drive::runCommand(*this, line); };
  EXPECT_EQ(run("movie lib/samples/counting")["ok"], true);
  EXPECT_EQ(run("tap counting/btn4")["ok"], true);
  EXPECT_THAT(
      run("tree").dump(),
      testing::HasSubstr(
          R"({"box":[290,650,124,120],"frame":1,"kind":"button","path":"counting/btn1","touchable":true})"));
  // A refused command must answer with ok false in its JSON and not throw.
  for (const char* refused :
       {"tap effect", "tap nothing", "wait", "dance", "size 0 0", "open Nothing"}) {
    EXPECT_EQ(run(refused)["ok"], false) << refused;
  }
}

}  // namespace
}  // namespace support
