// Clips and movies: things on frames, counted from 1 at 30 a second, and how they move.
#pragma once

#include <deque>

#include "kit/Thing.h"
#include "kit/sound/Audio.h"
#include "platform/movie/Symbol.h"

namespace kit {

/// The board that every screen movie is drawn for.
inline constexpr Rect board{0, 0, 1280, 800};

constexpr int framesIn(double seconds) {
  // Durations are never negative, and std::lround is not constexpr.
  // NOLINTNEXTLINE(bugprone-incorrect-roundings)
  return static_cast<int>(seconds * framesPerSecond + 0.5);
}

/// Something that a clip does by itself. A `target` is a path of names from the timeline that holds
/// the step, with ".." for its parent; empty for that timeline itself.
class Step {
 public:
  static Step stop(std::string target = {});
  static Step playFrom(const FrameName& frame, std::string target = {});
  static Step stopAt(const FrameName& frame, std::string target = {});
  static Step raise(const std::string& event, std::string target = {});
  static Step sound(Audio audio);

  std::string write(Writer& writer, int frame) const;

 private:
  Step(std::string_view kind, const std::string& target, const FrameName& frame = 1);
  Attributes _attributes;
  std::optional<Audio> _audio;
};

/// The `key` elements of a motion.
std::string writeKeys(const std::vector<Keyframe>& keys);

/// One thing in a timeline. Set where it rests first (`at`, `scaled`, ...), then its motion in the
/// order of time; each move starts from where the one before has left it.
class Child {
 public:
  Child(Thing thing, Point at);

  Child& named(std::string name);
  Child& scaled(double factor) { return scaled(factor, factor); }
  Child& scaled(double x, double y);
  Child& turned(double degrees);
  Child& faded(double alpha);
  /// Presses pass through it.
  Child& passive();
  /// It is a panel that lies over other buttons, or never shows with them: no overlap check.
  Child& covering();
  Child& onClick(Step step);

  // When it is there; by default on every frame.
  Child& during(int first, int last);
  Child& on(int frame) { return during(frame, frame); }
  Child& from(int frame) { return during(frame, _last); }
  Child& until(int frame) { return during(_first, frame); }

  /// Reaches `pose` at `frame`, from the key before.
  Child& key(int frame, Pose pose, Ease ease = Ease::InOut);
  /// Waits until `start`, then reaches the pose at `end`.
  Child& animate(int start, int end, Pose pose, Ease ease = Ease::InOut);
  Child& moveTo(int start, int end, Point position, Ease ease = Ease::InOut);
  Child& moveBy(int start, int end, Point offset, Ease ease = Ease::InOut);
  /// A multiple of its resting size.
  Child& scaleTo(int start, int end, double factor, Ease ease = Ease::InOut);
  Child& turnTo(int start, int end, double degrees, Ease ease = Ease::InOut);
  Child& fadeTo(int start, int end, double alpha);

  // Entrances and exits; they also set the frames on which it is there.
  Child& popIn(int frame, int length = 10);
  Child& fadeIn(int frame, int length = 8);
  Child& slideIn(int frame, Point offset, int length = 14);
  Child& fadeOut(int frame, int length = 8);

  // Gestures that end where they began.
  Child& hop(int frame, double height = 40, int length = 14);
  Child& pulse(int frame, double factor = 1.2, int length = 14);
  Child& shake(int frame, double distance = 12, int length = 16);
  Child& sway(int frame, double degrees = 8, int length = 20);

  /// Where the last move has left it.
  Pose latest() const { return _keys.empty() ? _rest : _keys.back().pose; }

 private:
  friend class Timeline;
  Child& enter(int frame, int length, Pose pose, Ease ease);

  Thing _thing;
  std::string _name;
  Pose _rest;
  int _first = 1;
  /// 0 is the timeline's last frame.
  int _last = 0;
  bool _passive = false;
  bool _covering = false;
  std::vector<Keyframe> _keys;
  std::vector<Step> _onClick;
};

/// A clip. It plays and wraps round unless a step stops it.
///
/// A press on something without a name counts as a press on the nearest named clip around it, and
/// code finds named children through unnamed clips. A picture lying over a button blocks it, unless
/// it is `passive`.
class Timeline : public Source {
 public:
  explicit Timeline(int frames = 1) : _frames(frames) {}

  /// Later children lie on top. The reference stays good while the timeline lives.
  Child& add(Thing thing, Point at = {});
  Child& add(std::string name, Thing thing, Point at = {}) {
    return add(std::move(thing), at).named(std::move(name));
  }

  int frames() const { return _frames; }
  Timeline& setFrames(int frames);
  Timeline& label(std::string name, int frame);
  Timeline& at(int frame, Step step);
  Timeline& stopOn(int frame) { return at(frame, Step::stop()); }
  /// A voice that follows the playhead from `frame` on. Gives the frame on which it is over.
  int narrate(int frame, Audio audio);

  /// One object to the pointer, which sinks when pressed. All of its bounds take presses.
  Timeline& asButton();
  /// This rectangle takes presses, and counts to the bounds, although nothing is drawn in it.
  Timeline& touchArea(Rect area);
  /// Only this rectangle shows.
  Timeline& mask(Rect area);

  std::string write(Writer& writer) const override;
  Rect bounds() const override;
  std::vector<Target> targets() const override;

 private:
  std::string writeChild(Writer& writer, const Child& child) const;
  int lastFrameOf(const Child& child) const { return child._last == 0 ? _frames : child._last; }
  int checked(int frame, std::string_view what) const;

  int _frames;
  bool _isButton = false;
  std::optional<Rect> _touchArea;
  std::optional<Rect> _mask;
  std::deque<Child> _children;
  std::vector<std::pair<std::string, int>> _labels;
  std::vector<std::pair<int, Step>> _steps;
  std::vector<std::pair<int, Audio>> _narrations;
};

/// A button that looks like `face`.
Timeline button(Thing face);
/// A clip that shows one of the things on each frame and waits on the first.
Timeline flipBook(const std::vector<Thing>& frames);

/// A movie file: its root clip, and the clips that it hands out to code by name.
class Movie : public Timeline {
 public:
  Movie(Timeline root = Timeline()) : Timeline(std::move(root)) {}

  Movie& offer(std::string name, Timeline clip);
  /// For a factory that takes a number.
  Movie& offer(const std::string& name, int number, Timeline clip);
  Archive archive() const;

  /// No button may be smaller than this, either way.
  double smallestTarget = 64;

 private:
  std::vector<std::pair<std::string, Thing>> _offers;
};

}  // namespace kit
