#include "platform/audio/AudioOutput.h"

#include <QAudioDevice>
#include <QAudioSink>
#include <QEventLoop>
#include <QMediaDevices>
#include <QThread>

namespace platform {
namespace {

class MixedStream final : public QIODevice {
 public:
  explicit MixedStream(AudioOutput& output) : _output(output) { open(ReadOnly | Unbuffered); }
  bool isSequential() const override { return true; }
  qint64 bytesAvailable() const override { return sampleRate; }

 private:
  qint64 readData(char* data, qint64 size) override {
    _output.mixInto({reinterpret_cast<std::int16_t*>(data), static_cast<std::size_t>(size / 2)});
    return size / 2 * 2;
  }
  qint64 writeData(const char*, qint64) override { return -1; }

  AudioOutput& _output;
};

class DeviceOutput final : public AudioOutput, private QThread {
 public:
  DeviceOutput() { QThread::start(); }
  ~DeviceOutput() override {
    quit();
    wait();
  }

 private:
  void run() override {
    constexpr qint64 bufferMicroseconds = 80'000;
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    if (device.isNull()) {
      setListening(false);
      return;
    }
    QAudioFormat format;
    format.setSampleRate(sampleRate);
    format.setChannelCount(1);
    format.setSampleFormat(QAudioFormat::Int16);
    MixedStream stream(*this);
    QAudioSink sink(device, format);
    sink.setBufferSize(format.bytesForDuration(bufferMicroseconds));
    sink.start(&stream);
    setListening(sink.error() == QAudio::NoError);
    exec();
    sink.stop();  // Destroyed while it runs, the sink feeds a stream that it has already closed.
  }
};

}  // namespace

std::unique_ptr<AudioOutput> AudioOutput::forDevice() {
  return std::make_unique<DeviceOutput>();
}

void AudioOutput::setListening(bool listening) {
  const std::scoped_lock lock(_mutex);
  _listening = listening;
  if (!listening) {
    _voices.clear();
  }
}

void AudioOutput::start(const void* key, Ptr<const Samples> samples, std::size_t from,
                        int repeats) {
  const std::scoped_lock lock(_mutex);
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
      if (voice.position == voice.samples->size() && voice.repeats > 0) {
        --voice.repeats;
        voice.position = voice.from;
      }
      if (voice.position < voice.samples->size()) {
        sum += (*voice.samples)[voice.position++];
      }
    }
    out = static_cast<std::int16_t>(std::clamp(sum, -1.0F, 1.0F) * 32767);
  }
  std::erase_if(_voices, [](const Voice& voice) {
    return voice.repeats == 0 && voice.position == voice.samples->size();
  });
}

}  // namespace platform
