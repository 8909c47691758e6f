/*
 * Plays a feed by letting Qt's audio sink pull samples from it through a read-only stream. The
 * feed is told whether it will be heard, then the call blocks in an event loop, so the feed must
 * outlive it.
 */
#include <QAudioDevice>
#include <QAudioSink>
#include <QEventLoop>
#include <QMediaDevices>

#include "platform/ondemand/OnDemand.h"

namespace {

class MixedStream final : public QIODevice {
 public:
  MixedStream(const MathladderSoundFeed& feed, int rate) : _feed(feed), _rate(rate) {
    open(ReadOnly | Unbuffered);
  }
  bool isSequential() const override { return true; }
  qint64 bytesAvailable() const override { return _rate; }

 private:
  qint64 readData(char* data, qint64 size) override {
    // Sizes are in bytes and a sample takes two: a read of 4097 bytes mixes 2048 samples and
    // reports 4096.
    _feed.mix(_feed.context, reinterpret_cast<std::int16_t*>(data),
              static_cast<std::size_t>(size / 2));
    return size / 2 * 2;
  }
  qint64 writeData(const char*, qint64) override { return -1; }

  const MathladderSoundFeed& _feed;
  int _rate;
};

}  // namespace

void mathladderPlaySound(const MathladderSoundFeed* feed, int rate) {
  constexpr qint64 bufferMicroseconds = 80'000;
  const QAudioDevice device = QMediaDevices::defaultAudioOutput();
  if (device.isNull()) {
    feed->heard(feed->context, false);
    return;
  }
  QAudioFormat format;
  format.setSampleRate(rate);
  format.setChannelCount(1);
  format.setSampleFormat(QAudioFormat::Int16);
  MixedStream stream(*feed, rate);
  QAudioSink sink(device, format);
  // At 44,100 samples a second, 80 ms come to 7056 bytes.
  sink.setBufferSize(format.bytesForDuration(bufferMicroseconds));
  sink.start(&stream);
  feed->heard(feed->context, sink.error() == QAudio::NoError);
  QEventLoop().exec();
  sink.stop();  // Destroyed while it runs, the sink feeds a stream that it has already closed.
}
