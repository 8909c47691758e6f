/*
 * Changes values over time, one step at each frame event of the current loop. `tween` does the
 * timing: it turns elapsed time into progress, shapes that with `eased` and passes it to a
 * callback, and the other tweens only supply such callbacks. `poseAt` uses no clock and works out
 * the pose between keyframes for a given frame.
 */
#include "platform/tween/Tween.h"

#include <QEasingCurve>

namespace platform {
namespace {

struct Curve {
  std::string_view name;
  QEasingCurve::Type type;
};

/// In the order of `Ease`.
constexpr Curve curves[] = {
    {"linear", QEasingCurve::Linear},       {"hold", QEasingCurve::Linear},
    {"in", QEasingCurve::InQuad},           {"out", QEasingCurve::OutQuad},
    {"inOut", QEasingCurve::InOutSine},     {"outQuart", QEasingCurve::OutQuart},
    {"outStrong", QEasingCurve::OutQuint},  {"outBack", QEasingCurve::OutBack},
    {"outBounce", QEasingCurve::OutBounce},
};

struct Running {
  Scope scope;
  Tie owner;
  Timing timing;
  Millis start;
  std::function<void(double)> step;
  Action done;
};

}  // namespace

double eased(Ease ease, double progress) {
  // Ends at exactly 1 for every ease, while Hold stays at 0 until then. Its entry in `curves`
  // therefore serves only its name and the order.
  if (progress >= 1 || ease == Ease::Hold) {
    return progress >= 1 ? 1 : 0;
  }
  return QEasingCurve(curves[static_cast<int>(ease)].type).valueForProgress(progress);
}

std::string_view nameOf(Ease ease) {
  return curves[static_cast<int>(ease)].name;
}

std::optional<Ease> easeNamed(std::string_view name) {
  const auto* found = std::ranges::find(curves, name, &Curve::name);
  return found == std::end(curves) ? std::nullopt
                                   : std::optional(static_cast<Ease>(found - curves));
}

void tween(Tie owner, Timing timing, std::function<void(double)> step, Action done) {
  Loop& loop = Loop::current();
  // The listener holds the tween, and falls silent when the tween ends its own scope.
  const Ptr<Running> running(
      new Running{{}, std::move(owner), timing, loop.now(), std::move(step), std::move(done)});
  loop.addListener(events::frame, running->scope, {}, [running](Event&) {
    const Millis elapsed = Loop::current().now() - running->start;
    // A duration of 0 is over at the first frame, so the division below never meets it.
    const bool isOver = elapsed >= running->timing.duration;
    if (isOver || !running->owner.isAlive()) {
      running->scope.end();
      // Dropping the listener lets go of what the callbacks hold.
      Loop::current().removeListener(events::frame, {}, {});
    }
    // A late frame still ends on 1: with a duration of 300, frames at 290 and 310 give about 0.97
    // and then 1.
    const double progress = isOver ? 1 : static_cast<double>(elapsed) / running->timing.duration;
    running->owner.call([&] { running->step(eased(running->timing.ease, progress)); });
    if (isOver) {
      running->owner.call(running->done);
    }
  });
}

void tweenValue(Tie owner, Timing timing, double from, double to, std::function<void(double)> set,
                Action done) {
  tween(
      std::move(owner), timing,
      [from, to, set = std::move(set)](double progress) { set(std::lerp(from, to, progress)); },
      std::move(done));
}

// The starting alpha is read at this call, not at the first frame.
void tweenAlpha(Tie owner, Timing timing, DisplayObject& object, double alpha, Action done) {
  tweenValue(
      std::move(owner), timing, object.alpha(), alpha,
      [target = share(object)](double value) { target->setAlpha(value); }, std::move(done));
}

void tweenPose(Tie owner, Timing timing, DisplayObject& object, Pose pose, Action done) {
  tween(
      std::move(owner), timing,
      [target = share(object), from = object.pose(), pose](double progress) {
        target->setPose(Pose::between(from, pose, progress));
      },
      std::move(done));
}

// The keys must be sorted by frame and not empty. Before the first key its pose holds, and from
// the last key on the last one's. In between, the ease is that of the key ahead: with keys at 10
// and 20, frame 15 gives 0.5, shaped by the ease of key 20. The divisor is never 0, since `next`
// lies beyond `frame` and `last` does not.
Pose poseAt(const std::vector<Keyframe>& keys, double frame) {
  const auto next = std::ranges::upper_bound(
      keys, frame, {}, [](const Keyframe& key) { return static_cast<double>(key.frame); });
  if (next == keys.begin() || next == keys.end()) {
    return next == keys.begin() ? keys.front().pose : keys.back().pose;
  }
  const Keyframe& last = *(next - 1);
  return Pose::between(last.pose, next->pose,
                       eased(next->ease, (frame - last.frame) / (next->frame - last.frame)));
}

}  // namespace platform
