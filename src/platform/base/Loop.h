// The application's one thread: its clock, its 30 frames a second and its timers. The host moves
// the clock, in step with real time or as a test pleases. A frame in which nothing would happen is
// passed over, so that a screen at rest costs nothing between its timers.
#pragma once

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <limits>
#include <map>
#include <optional>

#include "platform/base/Events.h"
#include "platform/base/Keeper.h"

namespace platform {

using Millis = std::int64_t;
inline constexpr int framesPerSecond = 30;
/// A time that never comes: `Loop::nextDue` when nothing is.
inline constexpr Millis never = std::numeric_limits<Millis>::max();

struct LocalTime {
  static LocalTime at(Millis unixTime);
  int year, month, day, hour, minute, second;
};

namespace events {
/// Sent by the loop once a frame, after the clips have moved on.
inline constexpr EventType<> frame{"frame"};
/// Sent by the loop at the start of a frame; for the clip player. Its listeners ask for each frame
/// they need with `Loop::wantFrame`.
inline constexpr EventType<> advance{"advance"};
}  // namespace events

class Loop : public EventSource, public Current<Loop> {
 public:
  /// With `virtualEpoch`, the date is that Unix time plus the loop's own clock.
  explicit Loop(std::optional<Millis> virtualEpoch = {}) : _virtualEpoch(virtualEpoch) {}
  ~Loop() override;

  /// Milliseconds since start-up.
  Millis now() const { return _now; }
  /// Milliseconds since 1970. Safe to call from any thread.
  Millis unixTime() const;
  LocalTime localTime() const { return LocalTime::at(unixTime()); }

  void after(Millis delay, Tie owner, Action action);
  /// Runs `action` once the current event is over.
  void post(Tie owner, Action action) { after(0, std::move(owner), std::move(action)); }

  /// Handles one event from outside, then destroys what has ended in it.
  void handle(const Action& event);
  bool isHandling() const { return _handling; }
  /// Runs the frames and timers up to `time`, each at its own moment.
  void advanceTo(Millis time);
  /// When the next frame or timer is due; `never` when none is.
  Millis nextDue() const;
  /// Frames are numbered from start-up, 30 a second; those passed over count too. Within a frame,
  /// its own number; between frames, the last whose time has gone by. A frame is due at its own
  /// time, after the timers of that time.
  std::int64_t frameNumber() const {
    return std::max(_frames, (_now * framesPerSecond - 1) / 1000);
  }
  /// A frame runs when one has been asked for, while `frame` has listeners, and after a change to
  /// what shows. This asks for the frame of that number, or the next if it has begun.
  void wantFrame(std::int64_t number) { _wantedFrame = std::min(_wantedFrame, number); }
  /// While the `advance` of a frame is being sent.
  bool isAdvancing() const { return _advancing; }
  int liveTimers() const;

  /// Runs once the loop has gone a second without a frame after something was destroyed or let
  /// go: a screen that has gone and one at rest in its place, so that the memory freed can go back
  /// to the system.
  std::function<void()> onRest;
  /// Something has been let go of; `onRest` is to run at the next rest.
  void expectRest() {
    if (onRest) {
      _restDue = std::min(_restDue, _now + restDelay);
    }
  }
  /// Hears every ContentError that no owner has recovered from, and those that owners report.
  std::function<void(const std::string&)> onError;
  void report(const ContentError& error) const;

 private:
  struct Entry {
    Tie owner;
    Action action;
  };
  static constexpr std::int64_t noFrame = std::numeric_limits<std::int64_t>::max();
  static constexpr Millis restDelay = 1000;
  std::int64_t nextFrame() const;
  static Millis timeOf(std::int64_t frame) {
    return frame == noFrame ? never : frame * 1000 / framesPerSecond;
  }

  std::optional<Millis> _virtualEpoch;
  std::atomic<Millis> _now = 0;
  std::int64_t _frames = 0;
  std::int64_t _wantedFrame = 1;
  std::uint64_t _changesSeen = 0;
  bool _advancing = false;
  Millis _restDue = never;
  std::multimap<Millis, Entry> _timers;
  bool _handling = false;
  Keeper _keeper;
};

/// A repeating timer that sends `Timer::tick`. It stops when it is destroyed.
class Timer : public EventSource {
 public:
  static constexpr EventType<> tick{"tick"};

  /// `repeats` 0 runs until it is stopped.
  explicit Timer(Millis interval, int repeats = 0) : _interval(interval), _repeats(repeats) {}

  /// The first tick comes a whole interval from now; nothing changes when it is running.
  void start();
  void stop();
  /// Stops and forgets the ticks so far.
  void reset();
  bool isRunning() const { return _running; }
  int count() const { return _count; }

 private:
  void schedule();

  Millis _interval;
  int _repeats;
  int _count = 0;
  bool _running = false;
  Scope _run;
};

}  // namespace platform
