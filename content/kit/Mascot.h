// 豆豆, the mascot, and the feedback that practices give through him.
#pragma once

#include "kit/Timeline.h"

namespace kit {

enum class Mood { Resting, Cheering, Encouraging, Thinking, Pointing, Surprised };
/// Which way he looks: at the child, or away into the scene, so that his left is the child's left.
enum class Facing { Child, Away };

/// Where he stands in a practice, and how tall.
inline constexpr Point mascotPlace{135, 650};
inline constexpr double mascotHeight = 236;

/// Standing on the origin; he points and waves to the right.
Art mascot(Mood mood = Mood::Resting, double height = mascotHeight);
/// Seen from behind, his arms at his sides, or raised when he cheers.
Art mascotFromBehind(Mood mood = Mood::Resting, double height = mascotHeight);
/// The same on his shadow, alive: a loop in which he blinks, hops or nods as suits the mood.
Timeline livingMascot(Mood mood = Mood::Resting, double height = mascotHeight);

/// The frames of a feedback clip, which bear labels of the same names.
namespace feedback {
inline constexpr int normal = 1;
inline constexpr int right = 2;
inline constexpr int rightOver = right + framesIn(1.8);
inline constexpr int wrong = rightOver + 1;
inline constexpr int wrongOver = wrong + framesIn(1.8);
}  // namespace feedback

/// An empty clip with the feedback labels, resting on "normal".
Timeline feedbackTimeline();
/// Pops the tick with its stars, or the cross, up at `at` during the feedback.
void addFeedbackMarks(Timeline& clip, Point at);
/// He rests, cheers at a right answer and encourages after a wrong one.
void addFeedbackMascot(Timeline& clip, Point at = mascotPlace, double height = mascotHeight,
                       Facing facing = Facing::Child);
/// Stars that fly apart from `at`, starting on `frame` and gone a second later.
void addStarBurst(Timeline& clip, Point at, int frame, double radius = 120);

}  // namespace kit
