/*
 * Moves the clock from one due moment to the next and runs a timer, the rest callback or a frame
 * there. Each goes through `handle`, so the keeper can destroy what has ended before the next one
 * starts. One-shot timers tied to owners are the basis; a `Timer` repeats by setting a new one at
 * each tick.
 */
#include "platform/base/Loop.h"

#include <algorithm>
#include <chrono>
#include <ctime>
#include <iostream>
#include <utility>

#include "platform/base/Changes.h"

namespace platform {
namespace {

/// Holds a flag up for as long as it lives.
class Raised {
 public:
  explicit Raised(bool& flag) : _flag(flag) { _flag = true; }
  Raised(const Raised&) = delete;
  Raised& operator=(const Raised&) = delete;
  ~Raised() { _flag = false; }

 private:
  bool& _flag;
};

}  // namespace

LocalTime LocalTime::at(Millis unixTime) {
  const std::time_t seconds = unixTime / 1000;
  std::tm parts{};
  localtime_r(&seconds, &parts);
  return {parts.tm_year + 1900, parts.tm_mon + 1, parts.tm_mday,
          parts.tm_hour,        parts.tm_min,     parts.tm_sec};
}

Loop::~Loop() {
  // Objects go while the timers still exist, since their destructors may set or count some. The
  // timers are then moved out, so what dies with them meets an empty map.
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
  // Equal times keep their order of insertion in a multimap, so posted actions run in the order
  // they were posted.
  _timers.emplace(_now + std::max<Millis>(delay, 0), Entry{std::move(owner), std::move(action)});
}

void Loop::handle(const Action& event) {
  // An event within an event runs at once and leaves errors and sweeping to the outermost call, so
  // nothing still on the call stack is destroyed.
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
  if (_keeper.sweep()) {
    expectRest();
  }
  _handling = false;
}

void Loop::advanceTo(Millis time) {
  for (Millis due = nextDue(); due <= time; due = nextDue()) {
    const std::int64_t frame = nextFrame();  // Before the clock moves on to it.
    _now = std::max<Millis>(_now, due);
    if (!_timers.empty() && _timers.begin()->first <= _now) {
      handle([this] {
        // Taken out before it runs, because the action may add timers of its own. One is run per
        // turn of the loop, and timers come before a frame of the same time.
        const Entry entry = std::move(_timers.extract(_timers.begin()).mapped());
        entry.owner.call(entry.action);
      });
    } else if (timeOf(frame) > _now) {
      // Neither a timer nor a frame: the rest was due.
      _restDue = never;
      if (onRest) {
        handle(onRest);
      }
    } else {
      _frames = frame;
      // Cleared before `advance` is sent, so that its listeners can ask for a later frame.
      _wantedFrame = noFrame;
      handle([this] {
        const Raised raised(_advancing);
        raise(events::advance);
      });
      handle([this] { raise(events::frame); });
      // What changed in the frame itself is shown with it.
      _changesSeen = display::changes;
      // A frame puts off a pending rest: one due at 1500 moves to 1900 when a frame runs at 900.
      _restDue = _restDue == never ? never : std::max(_restDue, _now + restDelay);
      std::erase_if(_timers, [](const auto& timer) { return !timer.second.owner.isAlive(); });
    }
  }
  _now = std::max<Millis>(_now, time);
}

// Frame 1 is due at 1 * 1000 / 30 = 33 ms. At 33 the frame number is still (33 * 30 - 1) / 1000 =
// 0, so frame 1 is next; at 34 it has gone by and 2 is next. With nothing wanted the result is
// `noFrame`, whose time is `never`.
std::int64_t Loop::nextFrame() const {
  const std::int64_t next = frameNumber() + 1;
  if (display::changes != _changesSeen || hasListener(events::frame)) {
    return next;
  }
  return std::max(_wantedFrame, next);
}

Millis Loop::nextDue() const {
  const Millis timerTime = _timers.empty() ? never : _timers.begin()->first;
  return std::min({timeOf(nextFrame()), timerTime, _restDue});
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
  // Tied to `_run`, so `stop` or destruction silences the pending tick. An interval of 0 would
  // fall due again at the same moment and `advanceTo` would never get past it, hence at least 1.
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
