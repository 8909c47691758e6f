// The title animation: 豆豆 introduces himself and climbs the ladder's first steps to the cup.
#include "lessons/Staging.h"

namespace kit::lessons {
namespace {

// Builds the title movie and hands it to the site through a recipe. One narration of five passages
// sets the pace: steps and title letters enter with the second, emblems with the third, the climb
// fills the fourth and the cheer starts with the fifth. `topOf` places both the steps and the
// mascot, so they stay together when the staircase moves. `stairs` must match the palette, the
// emblems and the characters of the title, which share one index.
constexpr int stairs = 5;
constexpr Size tread{150, 62};
constexpr Point firstTread{400, 620};
constexpr double ground = firstTread.y + tread.height;
constexpr Point startPlace{200, ground};
constexpr Point titlePlace{150, 250};
constexpr double heroHeight = 190;
constexpr Color palette[stairs] = {colors::red, colors::orange, colors::green, colors::blue,
                                   colors::purple};

// Counts from 0, and y shrinks upwards: stair 0 gives {400, 620}, stair 4 gives {1000, 372}.
Point topOf(int stair) {
  return firstTread + Point{tread.width * stair, -tread.height * stair};
}

Movie titleAnimation() {
  Timeline scene = narratedScene(Backdrop::Meadow);
  const Narration narration = narrate(
      scene, framesIn(0.8),
      "小朋友，你好！我是豆豆。|欢迎来到数学小阶梯！"
      "|这里有数字、图形、钟表，还有加减乘除。|学会一个本领，就登上一级台阶。|我们一起出发吧！",
      libraryRoot + "/mp3/lessons/title", bannerCaption);
  // The cues follow the "|" marks in the words, so adding or removing a mark shifts these indices.
  const Cue welcome = narration.cues[1];
  const Cue subjects = narration.cues[2];
  const Cue climb = narration.cues[3];
  const int cheer = narration.cues[4].start;

  const Art emblems[stairs] = {Art().text("123", {}, 46, colors::white, Face::Bold),
                               Art()
                                   .polygon({{-44, 18}, {-23, -18}, {-2, 18}}, colors::white)
                                   .circle({26, 0}, 19, colors::white),
                               picture("alarm-clock", 54),
                               Art().text("+ −", {}, 52, colors::white, Face::Bold),
                               Art().text("× ÷", {}, 52, colors::white, Face::Bold)};
  for (int index = 0; index < stairs; ++index) {
    const Point top = topOf(index);
    // Each block reaches down to the common ground, from 62 high for the first to 310 for the
    // last; the 4 taken off its width leaves a gap before the next.
    const Rect block{top.x - tread.width / 2, top.y, tread.width - 4, ground - top.y};
    scene.add(panel(block, palette[index], 14)).slideIn(welcome.start + index * 5, {0, 90});
    // Dividing by one more than the number of steps keeps the last emblem inside the passage: over
    // 60 frames they pop in at 10, 20, 30, 40 and 50.
    scene.add(emblems[index], top + Point{0, tread.height / 2})
        .popIn(subjects.start + (subjects.end - subjects.start) * (index + 1) / (stairs + 1));
    const Art letter =
        Art().text(characters("数学小阶梯", index, 1), {}, 76, colors::white, Face::Bold);
    scene.add(disc(118, palette[index], letter), titlePlace + Point{124 * index, 0})
        .popIn(welcome.start + 26 + index * 9)
        .hop(cheer + index * 4, 26);
  }

  const Point summit = topOf(stairs - 1);
  Child& climber = scene.add(mascot(Mood::Resting, heroHeight), startPlace);
  climber.slideIn(1, {-300, 0}, 20).hop(26).sway(50).until(cheer - 1);
  // Each leap takes half its frames to rise to the step's left edge, a quarter to land and a
  // quarter to rest: of 20 frames, 10, 5 and 5.
  const int leap = (climb.end - climb.start) / stairs;
  for (int index = 0; index < stairs; ++index) {
    const int frame = climb.start + index * leap;
    climber.moveTo(frame, frame + leap / 2, topOf(index) + Point{-tread.width / 2, -40}, Ease::Out)
        .moveTo(frame + leap / 2, frame + leap * 3 / 4, topOf(index), Ease::In);
  }
  // A second drawing takes over from the climber, whose `until` is one frame earlier, at the step
  // where the last leap landed.
  scene.add(mascot(Mood::Cheering, heroHeight), summit)
      .from(cheer)
      .hop(cheer, 30)
      .hop(cheer + 18, 30);
  scene.add(picture("trophy", 120), summit + Point{150, -130}).popIn(cheer);
  addStarBurst(scene, summit + Point{150, -130}, cheer + 4);
  scene.setFrames(scene.narrate(narration.end + 2, effect(Effect::Fanfare)) + framesIn(0.4));
  return animation(scene);
}

const Recipe title("titleAnimation", [](Site& site) {
  site.movie(moduleRoot + "/titlesAnimation", titleAnimation());
});

}  // namespace
}  // namespace kit::lessons
