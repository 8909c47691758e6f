/*
 * Turns sound files in memory into mono samples at one rate, and samples into MP3 files.
 * libsndfile does the format work through callbacks that read and write a byte string. A `Sound`
 * keeps the encoded bytes and checks only their header when they arrive; the samples are decoded
 * on demand and shared through a weak pointer.
 */
#include "platform/audio/Sound.h"

#include <cmath>
#include <cstring>

#include "platform/base/Text.h"
#include "platform/ondemand/OnDemand.h"

namespace platform {
namespace {

constexpr int longestSeconds = 600;

/// A file in memory, as libsndfile wants it.
class MemoryFile {
 public:
  // libsndfile keeps `this` for its callbacks, so the object must stay at its address, which is
  // why it cannot be copied. The callbacks may run during the open, when all the fields already
  // have their values.
  MemoryFile(std::string_view bytes, int mode, SF_INFO format = {}) : bytes(bytes), info(format) {
    SF_VIRTUAL_IO io{&length, &seek, &read, &write, &tell};
    handle = soundFiles().open(&io, mode, &info, this);
  }
  MemoryFile(const MemoryFile&) = delete;
  ~MemoryFile() { close(); }

  void close() {
    if (handle) {
      soundFiles().close(handle);
      handle = nullptr;
    }
  }

  void requireSound() const {
    // The rate is checked before it divides. The division drops fractions, so a sound passes until
    // it reaches 601 seconds.
    if (!handle || info.frames <= 0 || info.channels > 2 || info.samplerate < 8000 ||
        info.samplerate > 96000 || info.frames / info.samplerate > longestSeconds) {
      throw ContentError("a sound is broken or too long");
    }
  }

  Bytes bytes;
  SF_INFO info;
  SNDFILE* handle = nullptr;

 private:
  static MemoryFile& self(void* file) { return *static_cast<MemoryFile*>(file); }
  static sf_count_t length(void* file) { return std::ssize(self(file).bytes); }
  static sf_count_t tell(void* file) { return self(file)._position; }
  static sf_count_t seek(sf_count_t offset, int from, void* file) {
    const sf_count_t base = from == SEEK_SET ? 0 : from == SEEK_CUR ? tell(file) : length(file);
    // Clamping keeps the position within the bytes, which `read` and `write` rely on for their
    // offsets.
    return self(file)._position = std::clamp<sf_count_t>(base + offset, 0, length(file));
  }
  static sf_count_t read(void* into, sf_count_t count, void* file) {
    count = std::min(count, length(file) - tell(file));
    std::memcpy(into, self(file).bytes.data() + tell(file), count);
    self(file)._position += count;
    return count;
  }
  static sf_count_t write(const void* from, sf_count_t count, void* file) {
    // This overwrites what is there and grows the string as needed: 5 bytes written at position 8
    // of 10 replace 2 and leave 13.
    self(file).bytes.replace(tell(file), count, static_cast<const char*>(from), count);
    self(file)._position += count;
    return count;
  }

  sf_count_t _position = 0;
};

}  // namespace

// Averages two channels into one and brings other rates to `sampleRate` by linear interpolation
// between neighbouring frames.
Samples decodeSound(std::string_view bytes) {
  MemoryFile file(bytes, SFM_READ);
  file.requireSound();
  const int channels = file.info.channels;
  Samples read(file.info.frames * channels);
  // The count really read is used from here on, as it can be lower than the header's.
  const sf_count_t frames = soundFiles().read(file.handle, read.data(), file.info.frames);
  if (channels == 1 && file.info.samplerate == sampleRate) {
    read.resize(frames);
    return read;
  }
  const auto mono = [&](sf_count_t frame) {
    // The last frame stands in for the one after it, which the interpolation asks for at the end.
    // With one channel both indices below are the same, so the average is the sample itself.
    const sf_count_t first = std::min(frame, frames - 1) * channels;
    return (read[first] + read[first + channels - 1]) / 2;
  };
  Samples samples(frames * sampleRate / file.info.samplerate);
  for (std::size_t index = 0; index < samples.size(); ++index) {
    // At 22050 Hz, index 3 falls at 1.5, halfway between frames 1 and 2.
    const double at = static_cast<double>(index) * file.info.samplerate / sampleRate;
    const auto frame = static_cast<sf_count_t>(at);
    samples[index] = std::lerp(mono(frame), mono(frame + 1), static_cast<float>(at - frame));
  }
  return samples;
}

Millis soundDuration(std::string_view bytes) {
  MemoryFile file(bytes, SFM_READ);
  file.requireSound();
  // The length comes from the header without decoding. A sound of 22 frames at 44100 would round
  // down to 0, so it counts as 1.
  return std::max<Millis>(1, file.info.frames * 1000 / file.info.samplerate);
}

Bytes encodeMp3(const Samples& samples) {
  MemoryFile file({}, SFM_WRITE,
                  {.samplerate = sampleRate,
                   .channels = 1,
                   .format = SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III});
  if (!file.handle ||
      soundFiles().write(file.handle, samples.data(), std::ssize(samples)) != std::ssize(samples)) {
    throw std::runtime_error(std::string("cannot write MP3: ") + soundFiles().error(file.handle));
  }
  // The encoder can hold back its last data until it is closed, so the bytes are complete only
  // after this.
  file.close();
  return file.bytes;
}

Ptr<Sound> Sound::decode(std::string address, Bytes bytes) {
  auto sound = std::make_shared<Sound>(std::move(address));
  // The check comes before the bytes are moved away, and it throws if they are no sound.
  sound->_duration = soundDuration(bytes);
  sound->_bytes = std::move(bytes);
  sound->_state = State::Ready;
  return sound;
}

void Sound::finishLoading(std::optional<Bytes> bytes) {
  const bool came = bytes.has_value();
  _bytes = std::move(bytes).value_or("");
  try {
    _duration = soundDuration(_bytes);
    _state = State::Ready;
  } catch (const ContentError& error) {
    _state = State::Failed;
    // What did not come the transfer has reported; what came broken only shows here.
    if (came && Loop::exists()) {
      Loop::current().report(ContentError(concat(_address, " is broken: ", error.what())));
    }
  }
  // The state and duration are settled before the event, so listeners can play the sound straight
  // away.
  raise(_state == State::Ready ? loaded : failed);
}

Ptr<const Samples> Sound::samples() const {
  // The weak pointer lets simultaneous playbacks share one copy and frees it after the last. Ten
  // minutes take 600 * 44100 floats, about 106 MB; a later call decodes again.
  auto samples = _samples.lock();
  if (!samples) {
    _samples = samples = std::make_shared<const Samples>(decodeSound(_bytes));
  }
  return samples;
}

}  // namespace platform
