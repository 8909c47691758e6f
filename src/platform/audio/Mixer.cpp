/*
 * Keeps the list of running channels and times each one on the loop, while the optional output
 * only makes it audible. `play` adds a channel and begins it at once, or when its sound has
 * finished loading. A channel leaves through `remove`, whether its time is up, it is stopped, or
 * everything is stopped.
 */
#include "platform/audio/Mixer.h"

#include <algorithm>

#include "platform/audio/AudioOutput.h"

namespace platform {

void Channel::stop() {
  if (_playing && Mixer::exists()) {
    Mixer::current().remove(*this);
  }
}

Millis Channel::position() const {
  if (!_startedAt) {
    return _playback.start;
  }
  // A pass lasts at least 1 so that the remainder below never divides by zero. With a duration of
  // 1000, a start of 200 and repeats, 1700 elapsed gives 200 + 1700 % 800 = 300.
  const Millis pass = std::max<Millis>(1, _sound->duration() - _playback.start);
  const Millis elapsed = (_playing ? Loop::current().now() : _stoppedAt) - *_startedAt;
  return _playback.start + (_playback.repeats > 0 ? elapsed % pass : std::min(elapsed, pass));
}

Mixer::Mixer(std::unique_ptr<AudioOutput> output) : _output(std::move(output)) {}

Mixer::~Mixer() = default;

void Mixer::openOutput() {
  if (_output) {
    _output->open();
  }
}

Ptr<Channel> Mixer::play(const Ptr<Sound>& sound, Playback playback) {
  Channel& channel = *_channels.emplace_back(std::make_shared<Channel>());
  channel._sound = sound;
  channel._playback = {std::max<Millis>(playback.start, 0), std::max(playback.repeats, 0)};
  if (sound && sound->state() == Sound::State::Loading) {
    for (const auto outcome : {Sound::loaded, Sound::failed}) {
      // Both listeners are tied to the channel's scope, which `remove` ends, so a channel stopped
      // while loading does not begin later.
      sound->on(outcome, channel._running, [this, &channel] { begin(channel); });
    }
  } else {
    begin(channel);
  }
  return _channels.back();
}

void Mixer::begin(Channel& channel) {
  Millis length = 0;
  if (channel._sound && channel._sound->state() == Sound::State::Ready) {
    const auto [start, repeats] = channel._playback;
    // A duration of 1000 from 200 with 2 repeats lasts 800 * 3 = 2400. A sound that is not ready
    // keeps length 0, so its end still comes through the loop.
    length = std::max<Millis>(0, channel._sound->duration() - start) * (Millis{repeats} + 1);
    channel._startedAt = Loop::current().now();
    if (_output) {
      _output->start(&channel, channel._sound->samples(), start * sampleRate / 1000, repeats);
    }
    if (onStart) {
      onStart(channel._sound->address());
    }
  }
  Loop::current().after(length, channel._running, [this, &channel] {
    // The loudspeaker runs a little behind the clock, so it is left to finish by itself.
    if (_output) {
      // Releasing first takes the voice off its key, so the `stop` inside `remove` no longer finds
      // it and the tail is heard.
      _output->release(&channel);
    }
    remove(channel);
    channel.raise(Channel::finished);
  });
}

void Mixer::remove(Channel& channel) {
  channel._playing = false;
  channel._stoppedAt = Loop::current().now();
  channel._running.end();
  if (_output) {
    _output->stop(&channel);
  }
  const auto place = std::ranges::find(_channels, &channel, &Ptr<Channel>::get);
  // The channel is parked before its entry goes, because callers still use it after `remove`, for
  // instance to raise `finished`.
  Keeper::current().park(*place);
  _channels.erase(place);
}

void Mixer::stopAll() {
  // The loop walks a copy, since `remove` erases from the list itself.
  for (const auto& channel : std::vector(_channels)) {
    remove(*channel);
    if (channel->hasListener(Channel::interrupted)) {
      Loop::current().post(*this, [channel] { channel->raise(Channel::interrupted); });
    }
  }
}

}  // namespace platform
