// Movies that no screen loads: the kit's sampler for the gallery, and the benchmark's scene.
#include "kit/Kit.h"

namespace kit {
namespace {

const std::string folder = "lib/samples/";

// A whole exercise screen built by hand: backdrop, four shells, five number buttons, feedback,
// title and leave button. The backdrop goes in first because the rest stands before it.
Movie countingScene() {
  Movie scene;
  scene.add(backdrop(Backdrop::Beach));
  for (int index = 0; index < 4; ++index) {
    // The shells stand 170 apart and every other one is 30 lower: (400, 536), (570, 566), (740,
    // 536) and (910, 566).
    scene.add(onGround(picture("spiral-shell", 136)), {400 + index * 170, 536 + index % 2 * 30});
  }
  // The numbers count from 1, giving btn1 at x = 352 up to btn5 at x = 952.
  for (int number = 1; number <= 5; ++number) {
    scene.add(concat("btn", number), labelButton(concat(number), {124, 120}, colors::blue),
              {202 + number * 150, 710});
  }
  Timeline effect = feedbackTimeline();
  addFeedbackMascot(effect);
  addFeedbackMarks(effect, {850, 640});
  scene.add("effect", effect).passive();
  addTitle(scene, "数一数，沙滩上有几个贝壳？");
  addLeaveButton(scene);
  return scene;
}

Movie backdropSampler() {
  std::vector<Thing> pages;
  // Runs up to and including Street, so a backdrop declared after it would not get a page. The
  // casts need the values to follow one another from 0.
  for (int index = 0; index <= static_cast<int>(Backdrop::Street); ++index) {
    Timeline page;
    page.add(backdrop(static_cast<Backdrop>(index)));
    // The remainders run through 6 moods and 14 glyphs, so more backdrops than that begin the
    // series again: index 7 would take mood 1 and glyph 7.
    page.add(livingMascot(static_cast<Mood>(index % 6)), mascotPlace);
    page.add(roundButton(static_cast<Glyph>(index % 14), colors::orange), leaveButtonPlace);
    pages.emplace_back(page);
  }
  return flipBook(pages);
}

// Sixty pictures in motion at once. The six names are taken in turn, so each appears ten times.
Movie movingPictures() {
  constexpr int frames = 120;
  const std::string names[] = {"red-apple", "cat-face",   "tropical-fish",
                               "balloon",   "teddy-bear", "rocket"};
  Random& random = Random::current();
  Movie scene(Timeline{frames});
  scene.add(backdrop(Backdrop::Meadow));
  for (int index = 0; index < 60; ++index) {
    // Braces evaluate from left to right, so x is drawn before y. Changing the order or number of
    // draws changes every later position. The margin of 64 is half the picture's size of 128.
    const Point start{random.between(64, 1216), random.between(64, 736)};
    // Out by frame 60 and back at `start` by frame 120, so that the movie ends as it began.
    scene.add(picture(names[index % 6], 128), start)
        .moveTo(1, frames / 2, {random.between(64, 1216), random.between(64, 736)}, Ease::Linear)
        .moveTo(frames / 2, frames, start, Ease::Linear);
  }
  return scene;
}

// Lays one of each control in a dialog. The well and the input text share one rectangle, as do the
// dialog and its close button, and must be moved together.
Package controlSampler() {
  Component window = widgets::dialog({240, 90, 800, 560}, "控件");
  window.add("close", widgets::closeButton({240, 90, 800, 560}));
  window.add(widgets::inputWell({300, 160, 400, 64}));
  window.add("input", widgets::inputText({300, 160, 400, 64}, "请输入名字").input(6));
  window.add("combo", widgets::comboBox({730, 160, 250, 64}));
  window.add("slider", widgets::slider({300, 260, 400, 64}, 0, 100, 50));
  window.add("progress", widgets::progressBar({300, 350, 400, 36}));
  window.add("portrait",
             Component::image({300, 430, 160, 160}, Fit::Fill, backdrop(Backdrop::Beach), 80));
  window.add("button",
             widgets::labelButton({500, 480, 240, 96}, "计算练习", colors::green, "abacus"));
  return {"Controls", window};
}

// The three movies go through site.movie, while the package is written as the bytes of an archive,
// so its name carries the .zip itself. main selects recipes by the name given here.
const Recipe samples("samples", [](Site& site) {
  site.movie(folder + "counting", countingScene());
  site.movie(folder + "backdrops", backdropSampler());
  site.movie(folder + "movingPictures", movingPictures());
  site.file(folder + "Controls.zip", writeArchive(controlSampler().archive()));
});

}  // namespace
}  // namespace kit
