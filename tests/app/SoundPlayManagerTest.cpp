#include "app/core/SoundPlayManager.h"

#include "platform/base/Text.h"
#include "support/Journey.h"
#include "support/PlatformTest.h"

namespace support {
namespace {

using app::core::SoundPlayManager;

class Playlist : public PlatformTest {
 protected:
  Playlist() {
    runtime.mixer.onStart = [this](const std::string& name) {
      note(concat(name, '@', runtime.loop.now()))();
    };
    list.on(SoundPlayManager::EVENT_SOUND_PLAY_ONE, *this, note("one"));
    list.on(SoundPlayManager::EVENT_SOUND_PLAY_LIST_COMPLETE, *this, note("all"));
  }
  /// One second long.
  static Ptr<Sound> sound(const char* name) {
    return Sound::decode(name, encodeMp3(Samples(sampleRate)));
  }

  SoundPlayManager list;
};

TEST_F(Playlist, PlaysTheKeysInOrderWithTheirWaitsAndCallbacks) {
  list.AddSound(sound("replaced"));
  list.AddSound(sound("b"), 0, 0, {}, {}, "B");
  list.AddSound(sound("a"), 500, 200, note("start"), note("end"), "0");
  EXPECT_EQ(list.Length(), 2);
  list.PlayByKeyArray({"0", "unknown", "B", "0"}, note("done"));
  runtime.wait(5000);
  EXPECT_EQ(log, "start a@500 end one b@1700 one start a@3200 end done all");

  log.clear();
  list.PlayAll();
  runtime.wait(400);
  list.Stop();
  list.PlayByIdx({7, 1});
  runtime.wait(3000);
  EXPECT_EQ(log, "b@5400 done all");
}

TEST_F(Playlist, ResumesAfterAPauseUnlessItHadHardlyBegun) {
  list.AddSound(sound("a"));
  for (const auto& [pausedAt, left] : {std::pair{50, 1000}, {600, 400}}) {
    list.PlayByKey("0");
    runtime.wait(pausedAt);
    list.pause();
    runtime.wait(2000);
    list.Play();
    log.clear();
    runtime.wait(left - 1);
    EXPECT_EQ(log, "");
    runtime.wait(1);
    EXPECT_EQ(log, "all");
  }
}

TEST_F(Playlist, AnEndFunctionCanLoopTheSoundUntilTheGlobalStop) {
  list.AddSound(sound("a"), 0, 0, {}, [this] { list.PlayByKey("0"); });
  list.PlayByKey("0");
  runtime.wait(2500);
  runtime.mixer.stopAll();
  runtime.wait(2500);
  EXPECT_EQ(log, "a@0 a@1000 all a@2000 all");
}

using PlaylistOnline = Journey;

TEST_F(PlaylistOnline, AMissingSoundIsReportedAndHaltsTheRun) {
  SoundPlayManager list;
  bool hasFinished = false;
  fail("gone.mp3");
  act([&] {
    list.AddSoundStr(serverAddress() + "/gone.mp3", 0, 0, {}, [&] { hasFinished = true; });
    list.PlayAll();
  });
  wait(100);
  EXPECT_THAT(sent().back().body, testing::HasSubstr("/gone.mp3mp3不存在"));
  list.PlayAll();
  wait(100);
  EXPECT_FALSE(hasFinished);
}

}  // namespace
}  // namespace support
