/*
 * Sums the playing voices into 16-bit blocks for the sound device. Blocks are pulled through
 * `mixInto` by callback while other code starts, stops and releases voices, so one mutex guards
 * the voice list and the listening flag. Voices started before the device opens wait in the list.
 * If the sound library cannot be loaded, the list is emptied and later starts are dropped.
 */
#include "platform/audio/AudioOutput.h"

#include <QThread>

#include "platform/ondemand/OnDemand.h"

namespace platform {
namespace {

/// The sound device is reached through a library of its own, with the sound system's client
/// behind it, loaded on this thread once the window has shown its first frame.
class DeviceOutput final : public AudioOutput, private QThread {
 public:
  ~DeviceOutput() override {
    // The thread must end here, because the mutex and the voices it uses belong to the base class,
    // which is destroyed after this body.
    quit();
    wait();
  }

  void open() override {
    // A thread that has ended is not started again, so a failed load is not retried.
    if (!isRunning() && !isFinished()) {
      QThread::start();
    }
  }

 private:
  void run() override {
    const auto play = reinterpret_cast<decltype(&mathladderPlaySound)>(
        loadOnDemand("mathladder-sound", "mathladderPlaySound"));
    if (!play) {
      setListening(false);
      return;
    }
    const MathladderSoundFeed feed{
        .context = this,
        .mix =
            [](void* output, std::int16_t* block, std::size_t count) {
              static_cast<DeviceOutput*>(output)->mixInto({block, count});
            },
        .heard = [](void* output,
                    bool heard) { static_cast<DeviceOutput*>(output)->setListening(heard); }};
    play(&feed, sampleRate);
  }
};

}  // namespace

std::unique_ptr<AudioOutput> AudioOutput::forDevice() {
  return std::make_unique<DeviceOutput>();
}

void AudioOutput::setListening(bool listening) {
  const std::scoped_lock lock(_mutex);
  _listening = listening;
  // With nobody pulling blocks, the voices would never advance and would only pile up.
  if (!listening) {
    _voices.clear();
  }
}

void AudioOutput::start(const void* key, Ptr<const Samples> samples, std::size_t from,
                        int repeats) {
  const std::scoped_lock lock(_mutex);
  // This also keeps a repeat from rewinding to a place past the end.
  if (_listening && from < samples->size()) {
    _voices.push_back({key, std::move(samples), from, from, repeats});
  }
}

void AudioOutput::stop(const void* key) {
  const std::scoped_lock lock(_mutex);
  std::erase_if(_voices, [key](const Voice& voice) { return voice.key == key; });
}

void AudioOutput::release(const void* key) {
  const std::scoped_lock lock(_mutex);
  // Whatever was released before has run out by now, unless the device has stalled.
  std::erase_if(_voices, [](const Voice& voice) {
    // This sweep runs before the keys are cleared below, so a voice released by this very call is
    // spared however much it has left.
    return !voice.key && voice.samples->size() - voice.position > sampleRate;
  });
  for (Voice& voice : _voices) {
    voice.key = voice.key == key ? nullptr : voice.key;
  }
}

void AudioOutput::mixInto(std::span<std::int16_t> block) {
  const std::scoped_lock lock(_mutex);
  for (std::int16_t& out : block) {
    float sum = 0;
    for (Voice& voice : _voices) {
      // The rewind waits until another sample is needed: 4 samples from 1 with one repeat give
      // samples 1, 2, 3, 1, 2, 3.
      if (voice.position == voice.samples->size() && voice.repeats > 0) {
        --voice.repeats;
        voice.position = voice.from;
      }
      if (voice.position < voice.samples->size()) {
        sum += (*voice.samples)[voice.position++];
      }
    }
    // Two voices at 0.8 sum to 1.6, which is cut to 1 and gives 32767 instead of overflowing.
    out = static_cast<std::int16_t>(std::clamp(sum, -1.0F, 1.0F) * 32767);
  }
  std::erase_if(_voices, [](const Voice& voice) {
    return voice.repeats == 0 && voice.position == voice.samples->size();
  });
}

}  // namespace platform
