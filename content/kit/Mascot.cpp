/*
 * Draws the mascot from vector parts, seen from the front or from behind, and sets him into clips
 * that answer right and wrong. `figure` and `mascotFromBehind` build the still pictures with the
 * feet at the origin, and `livingMascot` adds a shadow and a movement that suits the mood.
 * `feedbackTimeline` makes a clip with labelled stretches; `addFeedbackMarks` and
 * `addFeedbackMascot` then fill a clip by the same frame constants, so they expect one laid out
 * that way.
 */
#include "kit/Mascot.h"

#include <numbers>

#include "kit/Theme.h"

namespace kit {
namespace {

// He is drawn on a sheet of 200 x 220.
constexpr Point feet{100, 217};
// From the feet at y 217 up to the tip of the sprout near y 3. Dividing by it makes the `height`
// that callers give include the sprout.
constexpr double drawnHeight = 214;
constexpr Color outline = 0x4E8F2A;

enum class Eyes { Open, Closed, Smiling };

Art arms(Mood mood) {
  // Left and right, in the order of `Mood`.
  constexpr const char* paths[] = {
      "M40 138Q20 148 20 168M160 134Q184 124 188 98",
      "M40 130Q14 116 10 86M160 130Q186 116 190 86",
      "M40 138Q20 148 20 168M160 142Q194 142 190 112",
      "M40 138Q20 148 20 168M160 140Q180 150 178 170",
      "M40 138Q20 148 20 168M160 134Q186 130 206 116",
      "M40 134Q18 132 6 118M160 134Q182 132 194 118",
  };
  Art art = Art().path(paths[static_cast<int>(mood)], stroke(outline, 13));
  // The fist sits on the end of the raised arm, so it has to move along with that path.
  return mood == Mood::Encouraging ? art.circle({190, 108}, 11, outline) : art;
}

Art eyes(Eyes eyes, Point glance) {
  Art art;
  for (const Point eye : {Point{77, 104}, Point{125, 104}}) {
    if (eyes == Eyes::Open) {
      art.ellipse(eye + glance, {9, 12}, colors::ink)
          .circle(eye + glance + Point{3, -5}, 3.6, colors::white);
    } else {
      // Lids are drawn around the origin and then placed on the eye. They ignore `glance`, which
      // shifts open eyes only.
      const char* lid = eyes == Eyes::Smiling ? "M-10 3Q0 -13 10 3" : "M-10 0Q0 7 10 0";
      art.add(Art().path(lid, stroke(colors::ink, 5)), eye);
    }
  }
  return art;
}

Art mouth(Mood mood) {
  switch (mood) {
    case Mood::Encouraging:
      return Art().path("M87 126Q101 141 115 126", stroke(colors::ink, 5));
    case Mood::Thinking:
      return Art().path("M92 132Q101 128 111 131", stroke(colors::ink, 5));
    case Mood::Surprised:
      return Art().ellipse({101, 130}, {8, 10}, colors::ink);
    // Moods not named above share the open smile, with the tongue painted over the dark mouth.
    default:
      return Art()
          .path("M86 122H116Q114 142 101 142Q88 142 86 122Z", colors::ink)
          .path("M92 137Q101 129 110 137Q101 146 92 137Z", colors::red);
  }
}

Art figure(Mood mood, Eyes look, double height) {
  Art art;
  art.path("M100 44C98 32 99 24 103 15", stroke(0x2F9A4D, 6));
  art.path("M102 22C106 2 130 0 142 6C136 24 116 30 102 22Z", colors::green);
  art.path("M100 28C92 12 74 12 64 18C72 32 88 35 100 28Z", 0x6FD586);
  art.ellipse({76, 208}, {22, 11}, 0xD9651A).ellipse({126, 208}, {22, 11}, 0xD9651A);
  // Arms and feet come before the body, which covers their inner ends; the face has to come after
  // it.
  art.add(arms(mood));
  art.path(
      "M100 40C146 40 166 76 168 122C172 178 142 204 100 204C58 204 28 180 32 126C34 78 54 40 100 "
      "40Z",
      Style(0xB5E655).outlined(outline, 5));
  art.ellipse({100, 172}, {42, 26}, 0xE9F9BC).path("M54 84Q62 60 84 54", stroke(0xD8F29B, 7));
  art.ellipse({58, 124}, {11, 7}, 0xFFA58F).ellipse({144, 124}, {11, 7}, 0xFFA58F);
  art.add(eyes(look, mood == Mood::Thinking ? Point{4, -4} : Point{})).add(mouth(mood));
  if (mood == Mood::Thinking) {
    art.text("?", {176, 52}, 60, colors::orange, Face::Bold);
  }
  // The feet go to the origin first, so that scaling leaves them there. A height of 107 gives a
  // factor of 0.5.
  return art.moved(-feet).scaled(height / drawnHeight);
}

}  // namespace

Art mascotFromBehind(Mood mood, double height) {
  const bool cheers = mood == Mood::Cheering;
  Art art;
  // Mirrored, since the sprout is seen from the other side.
  art.path("M100 44C102 32 101 24 97 15", stroke(0x2F9A4D, 6));
  art.path("M98 22C94 2 70 0 58 6C64 24 84 30 98 22Z", colors::green);
  art.path("M100 28C108 12 126 12 136 18C128 32 112 35 100 28Z", 0x6FD586);
  art.ellipse({76, 210}, {22, 10}, 0xC2561A).ellipse({126, 210}, {22, 10}, 0xC2561A);
  // There are only two poses from behind: moods other than cheering let both arms hang.
  art.path(cheers ? "M40 130Q14 116 10 86M160 130Q186 116 190 86"
                  : "M40 138Q20 148 20 168M160 138Q180 148 180 168",
           stroke(outline, 13));
  art.path(
      "M100 40C146 40 166 76 168 122C172 178 142 204 100 204C58 204 28 180 32 126C34 78 54 40 100 "
      "40Z",
      Style(0xA6DC4A).outlined(outline, 5));
  art.path("M146 84Q138 60 116 54", stroke(0xC9EC8A, 7));
  return art.moved(-feet).scaled(height / drawnHeight);
}

Art mascot(Mood mood, double height) {
  return figure(mood, mood == Mood::Cheering ? Eyes::Smiling : Eyes::Open, height);
}

Timeline livingMascot(Mood mood, double height) {
  Timeline clip;
  // Added first, so that it lies beneath him, and kept apart from his picture, so that it stays on
  // the ground while he hops.
  clip.add(groundShadow(height * 0.72), {0, -3});
  if (mood == Mood::Cheering) {
    clip.setFrames(18).add(mascot(mood, height)).hop(1, height / 6, 15);
  } else if (mood == Mood::Encouraging) {
    clip.setFrames(28).add(mascot(mood, height)).sway(1, 4, 27);
  } else {
    // Only a blink: a mascot that kept moving would keep a resting screen busy.
    constexpr int blink = framesIn(3.4);
    // The open-eyed figure ends on the frame before the closed-eyed one begins, so the two neither
    // overlap nor leave an empty frame.
    clip.setFrames(blink + 3).add(mascot(mood, height)).until(blink - 1);
    clip.add(figure(mood, Eyes::Closed, height)).from(blink);
  }
  return clip;
}

Timeline feedbackTimeline() {
  using namespace feedback;
  // The wrong stretch ends the clip, which is why the things shown from `wrong` on need no end of
  // their own.
  Timeline clip(wrongOver);
  clip.label("normal", normal).label("right", right).label("rightOver", rightOver);
  return clip.label("wrong", wrong).label("wrongOver", wrongOver).stopOn(normal);
}

void addStarBurst(Timeline& clip, Point at, int frame, double radius) {
  constexpr int stars = 7;
  for (int index = 0; index < stars; ++index) {
    // Seven equal steps around the circle, turned by 0.4 so that the first star does not fly off
    // exactly level.
    const double angle = 2 * std::numbers::pi * index / stars + 0.4;
    // Odd stars are smaller and go less far, 80 where the radius is 100. As seven is odd, the last
    // star and the first are neighbours of the same large size.
    const double reach = radius * (index % 2 == 0 ? 1 : 0.8);
    // Presses pass through the stars, so they do not block what they fly over. Fading starts two
    // frames after the flight has ended.
    clip.add(picture("star", index % 2 == 0 ? 46 : 32), at)
        .passive()
        .from(frame)
        .moveBy(frame, frame + 18, Point{std::cos(angle), std::sin(angle)} * reach, Ease::OutQuart)
        .fadeOut(frame + 20);
  }
}

void addFeedbackMarks(Timeline& clip, Point at) {
  using namespace feedback;
  // The stars start just after the mark begins to pop in, and being added first they lie beneath
  // it.
  addStarBurst(clip, at, right + 2);
  // Needs an end, unlike the wrong mark, because the wrong stretch follows in the same clip.
  clip.add(rightMark(), at).passive().popIn(right).until(rightOver);
  clip.add(wrongMark(), at).passive().popIn(wrong).shake(wrong + 10, 8);
}

void addFeedbackMascot(Timeline& clip, Point at, double height, Facing facing) {
  using namespace feedback;
  if (facing == Facing::Away) {
    // The shadow and the figure stand still inside this clip. Movement is added by the outer
    // clip's frames, so the shadow moves along with him.
    const auto standing = [&](Mood mood) {
      Timeline figure;
      figure.add(groundShadow(height * 0.72), {0, -3});
      figure.add(mascotFromBehind(mood, height));
      return figure;
    };
    clip.add(standing(Mood::Resting), at).passive().on(normal);
    clip.add(standing(Mood::Cheering), at)
        .passive()
        .during(right, rightOver)
        .hop(right, height / 6);
    // The view from behind has no encouraging pose, so the sway alone tells this state from
    // resting.
    clip.add(standing(Mood::Resting), at).passive().from(wrong).sway(wrong, 4, 27);
    return;
  }
  // From the front, `livingMascot` brings its own movement, so these clips only need to be shown
  // for the right stretch. The three stretches must not overlap, or two mascots would stand in one
  // spot.
  clip.add(livingMascot(Mood::Resting, height), at).passive().on(normal);
  clip.add(livingMascot(Mood::Cheering, height), at).passive().during(right, rightOver);
  clip.add(livingMascot(Mood::Encouraging, height), at).passive().from(wrong);
}

}  // namespace kit
