// Changes that run over time on the frame clock.
#pragma once

#include <optional>
#include <string_view>

#include "platform/base/Loop.h"
#include "platform/display/DisplayObject.h"

namespace platform {

/// `Hold` keeps the first value until the end. `OutStrong` is the fifth power.
enum class Ease { Linear, Hold, In, Out, InOut, OutQuart, OutStrong, OutBack, OutBounce };

double eased(Ease ease, double progress);
std::string_view nameOf(Ease ease);
std::optional<Ease> easeNamed(std::string_view name);

struct Timing {
  Millis duration;
  Ease ease = Ease::Linear;
};

/// Calls `step` with the eased progress on every frame, with exactly 1 at the end, then `done`.
/// To stop a tween early, tie it to a Scope and reset that.
void tween(Tie owner, Timing timing, std::function<void(double)> step, Action done = {});

/// The same for one value.
void tweenValue(Tie owner, Timing timing, double from, double to, std::function<void(double)> set,
                Action done = {});
void tweenAlpha(Tie owner, Timing timing, DisplayObject& object, double alpha, Action done = {});
void tweenPose(Tie owner, Timing timing, DisplayObject& object, Pose pose, Action done = {});

/// A pose at a frame, reached from the key before with `ease`.
struct Keyframe {
  int frame = 1;
  Pose pose;
  Ease ease = Ease::Linear;
};

/// The pose at `frame` along keys in frame order, of which there is at least one.
Pose poseAt(const std::vector<Keyframe>& keys, double frame);

}  // namespace platform
