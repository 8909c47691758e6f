#include "platform/base/Loop.h"

#include <algorithm>
#include <chrono>
#include <ctime>
#include <iostream>
#include <utility>

namespace platform {

LocalTime LocalTime::at(Millis unixTime) {
  const std::time_t seconds = unixTime / 1000;
  std::tm parts{};
  localtime_r(&seconds, &parts);
  return {parts.tm_year + 1900, parts.tm_mon + 1, parts.tm_mday,
          parts.tm_hour,        parts.tm_min,     parts.tm_sec};
}

Loop::~Loop() {
  _keeper.clear();
  std::exchange(_timers, {});
}

Millis Loop::unixTime() const {
  using namespace std::chrono;
  return _virtualEpoch
             ? *_virtualEpoch + _now
             : duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

void Loop::after(Millis delay, Tie owner, Action action) {
  _timers.emplace(_now + std::max<Millis>(delay, 0), Entry{std::move(owner), std::move(action)});
}

void Loop::handle(const Action& event) {
  if (_handling) {
    event();
    return;
  }
  _handling = true;
  try {
    event();
  } catch (const ContentError& error) {
    report(error);
  } catch (...) {
    _handling = false;
    throw;
  }
  _keeper.sweep();
  _handling = false;
}

void Loop::advanceTo(Millis time) {
  while (nextDue() <= time) {
    _now = std::max<Millis>(_now, nextDue());
    if (!_timers.empty() && _timers.begin()->first <= _now) {
      handle([this] {
        const Entry entry = std::move(_timers.extract(_timers.begin()).mapped());
        entry.owner.call(entry.action);
      });
    } else {
      ++_frames;
      handle([this] { raise(events::advance); });
      handle([this] { raise(events::frame); });
      std::erase_if(_timers, [](const auto& timer) { return !timer.second.owner.isAlive(); });
    }
  }
  _now = std::max<Millis>(_now, time);
}

Millis Loop::nextDue() const {
  return _timers.empty() ? nextFrameTime() : std::min(nextFrameTime(), _timers.begin()->first);
}

int Loop::liveTimers() const {
  return static_cast<int>(std::ranges::count_if(
      _timers, [](const auto& timer) { return timer.second.owner.isAlive(); }));
}

void Loop::report(const ContentError& error) const {
  if (onError) {
    onError(error.what());
  } else {
    std::cerr << "mathladder: " << error.what() << '\n';
  }
}

void Timer::start() {
  if (!_running) {
    _running = true;
    schedule();
  }
}

void Timer::stop() {
  _running = false;
  _run.reset();
}

void Timer::reset() {
  stop();
  _count = 0;
}

void Timer::schedule() {
  Loop::current().after(std::max<Millis>(_interval, 1), _run, [this] {
    ++_count;
    _running = _repeats == 0 || _count < _repeats;
    if (_running) {
      schedule();
    }
    raise(tick);  // Last, because a listener may destroy the timer.
  });
}

}  // namespace platform
