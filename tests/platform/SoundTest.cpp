/*
 * Checks when generated tones end, by logging each channel's events with the loop's clock, and
 * what the mixer writes for overlapping voices.
 */
#include "kit/sound/Synth.h"
#include "platform/audio/AudioOutput.h"
#include "platform/base/Text.h"
#include "support/PlatformTest.h"

namespace support {
namespace {

using Sounds = PlatformTest;

TEST_F(Sounds, LastTheirLengthAndOnlyANaturalEndIsReported) {
  const auto second = Sound::decode("a.mp3", encodeMp3(kit::glide(400, 300, 1)));
  const auto watch = [&](const std::string& name, const Ptr<Sound>& sound, Playback playback = {}) {
    auto channel = playSound(sound, playback);
    channel->on(Channel::finished, *this,
                [=, this] { note(concat(name, '@', runtime.loop.now()))(); });
    channel->on(Channel::interrupted, *this, note(name + " cut"));
    return channel;
  };
  const auto late = std::make_shared<Sound>("late.mp3");
  watch("missing", nullptr);
  // The tone lasts 1000 ms: from 400 on it ends at 600, with one repeat at 2000. The late one
  // counts from its loading: 500 + 1000 = 1500.
  watch("part", second, {.start = 400});
  watch("twice", second, {.repeats = 1});
  watch("late", late);
  watch("endless", second, {.repeats = forever});
  // A stop on the channel itself raises neither event, so the log has no entry for it.
  watch("stopped", second)->stop();
  runtime.wait(500);
  late->finishLoading(encodeMp3(kit::glide(400, 300, 1)));
  runtime.wait(9500);
  runtime.mixer.stopAll();
  runtime.settle();
  EXPECT_EQ(log, "missing@0 part@600 late@1500 twice@2000 endless cut");
}

TEST(AudioOutput, SumsItsVoicesAndRepeatsWithoutAGap) {
  EXPECT_EQ(decodeSound(encodeMp3(kit::glide(400, 300, 0.5))).size(), sampleRate / 2U);
  AudioOutput output;
  const auto samples = std::make_shared<const Samples>(Samples{0.25F, 0.75F});
  output.start(nullptr, samples, 0, 1);
  output.start(nullptr, samples, 0, 0);
  std::array<std::int16_t, 5> block{};
  output.mixInto(block);
  // The voices add up to 0.5, 1.5, 0.25, 0.75 and silence. A sum is held to 1, scaled by 32767 and
  // cut, so 8191.75 gives 8191.
  EXPECT_THAT(block, testing::ElementsAre(16383, 32767, 8191, 24575, 0));
}

}  // namespace
}  // namespace support
