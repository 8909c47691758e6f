/*
 * Paints small scenes in which sky, light and colours tell the time of day, and deals such
 * pictures into two decks for a practice. painted chooses a background and sets the figure in
 * front of it; timesOfDay names each picture by whether its time is the first one. Backgrounds are
 * stacked from back to front, and that order is what hides the lower part of a rising sun.
 */
#include "courses/TimesOfDay.h"

namespace kit::courses {
namespace {

constexpr Rect view = Rect::around({}, {420, 420});
constexpr double cornerRadius = 24;

bool isDark(TimeOfDay time) {
  return time == TimeOfDay::Evening || time == TimeOfDay::Night;
}

Style skyAt(TimeOfDay time) {
  // In the order of `TimeOfDay`.
  constexpr std::pair<Color, Color> skies[] = {
      {0xBFE6FF, 0xFFD9A0}, {0x6FC8FF, 0xDDF3FB}, {0x2F3480, 0x9A78C4}, {0x1E2457, 0x47509A}};
  const auto [top, bottom] = skies[static_cast<int>(time)];
  return gradient(top, bottom);
}

/// The sun, or the moon and stars, around the origin.
Art lightsAt(TimeOfDay time) {
  if (isDark(time)) {
    return picture("crescent-moon", 84)
        .add(picture("star", 26), {-56, -22})
        .add(picture("star", 20), {-52, 30});
  }
  const Color color = time == TimeOfDay::Morning ? 0xFF7A4D : 0xFFC53D;
  Art sun = Art().circle({}, 34, color);
  for (int ray = 0; ray < 12; ++ray) {
    // Twelve rays 30 degrees apart go full circle. They start at 45, which leaves 11 between them
    // and the disc of radius 34.
    sun.add(Art().line({0, -45}, {0, -57}, stroke(color, 6)).turned(ray * 30));
  }
  return sun;
}

Art lowerPart(double top, Color color) {
  // The second, square strip covers the rounded upper corners of the first, so just the bottom
  // ones stay round to match the view.
  return Art()
      .rect({view.x, top, view.width, view.bottom() - top}, color, cornerRadius)
      .rect({view.x, top, view.width, cornerRadius}, color);
}

Art outdoors(TimeOfDay time) {
  constexpr double horizon = 30;
  // In the morning the centre is at 16, just above the horizon at 30. The ground, added last,
  // covers what reaches below the horizon.
  const Point light{140, time == TimeOfDay::Morning ? horizon - 14 : -140};
  Art art = Art().rect(view, skyAt(time), cornerRadius).add(lightsAt(time), light);
  if (isDark(time)) {
    art.add(picture("star", 28), {-160, -166}).add(picture("star", 20), {-70, -180});
  } else {
    art.add(cloud(84), {-140, -160});
  }
  return art.add(lowerPart(horizon, isDark(time) ? 0x41707E : 0x95D878));
}

Art indoorsAt(TimeOfDay time) {
  constexpr Rect window{24, -190, 166, 140};
  const bool isRising = time == TimeOfDay::Morning;
  const Color wall = isDark(time) ? 0x7772B5 : 0xFFE6B8;
  Art art = Art().rect(view, wall, cornerRadius).rect(window, skyAt(time), 10);
  // The morning sun is centred at -64, 14 above the sill at -50, and its rays reach down to about
  // -7; the strip of wall painted next runs to 10 and covers them. The moon moves 16 to the right
  // because its stars lie to its left.
  art.add(lightsAt(time), isRising ? Point{window.centre().x, window.bottom() - 14}
                                   : window.centre() + Point{isDark(time) ? 16 : 0, 0});
  // The wall hides the half of the sun that has not risen yet.
  art.rect({window.x, window.bottom(), window.width, 60}, wall)
      .rect(window, stroke(colors::white, 10), 10);
  return art.add(lowerPart(90, isDark(time) ? 0x9A7C86 : 0xEBC08A));
}

/// The same pale lawn under every time of day.
Art untold() {
  constexpr double horizon = 30;
  return Art().rect(view, 0xF3F7E4, cornerRadius).add(lowerPart(horizon, 0xCFE8B0));
}

}  // namespace

Art painted(const Vignette& picture, Setting setting) {
  Art around = setting == Setting::Untold ? untold()
               : picture.isIndoors        ? indoorsAt(picture.time)
                                          : outdoors(picture.time);
  return around.add(picture.doing, Point{-50, vignetteGround + 20});
}

PracticeMovie timesOfDay(Backdrop place, const Prompts& prompts, TimeOfDay first,
                         const std::vector<Vignette>& pictures, Setting setting) {
  const std::vector<Rect> boxes = columnsOf({285, 220, 940, 452}, 2, 36);
  std::vector<Named> firsts;
  std::vector<Named> seconds;
  for (const Vignette& picture : pictures) {
    const bool isFirst = picture.time == first;
    (isFirst ? firsts : seconds).push_back({isFirst ? "btn1" : "btn2", painted(picture, setting)});
  }
  // Both lists are read up to index 3 below, so this check has to come first. Each deck then gets
  // two pictures of either name.
  if (firsts.size() != 4 || seconds.size() != 4) {
    throw BuildError("each time of day needs four pictures");
  }
  Scene scene;
  scene.deck("mc1", {firsts[0], firsts[1], seconds[0], seconds[1]}, boxes[0]);
  scene.deck("mc2", {firsts[2], firsts[3], seconds[2], seconds[3]}, boxes[1]);
  return PracticeMovie(place, prompts).scene(scene).darkBanner();
}

Art withProp(const Art& who, const std::string& prop, double size, Point at) {
  // add changes the art it is called on, so the prop goes onto a copy and `who` stays as it was.
  return Art(who).add(picture(prop, size), at);
}

Art mascotAsleep() {
  constexpr Color wood = 0xC98A4B;
  return Art()
      .rect({-140, -170, 22, 170}, wood, 10)
      .rect({206, -110, 22, 110}, wood, 10)
      .rect({-126, -64, 340, 36}, colors::white, 8)
      .ellipse({-76, -76}, {46, 22}, colors::white)
      .add(mascot(Mood::Cheering, 200).turned(-62), {74, -50})
      // The blanket covers him from the shoulders down and leaves his face to the pillow.
      .rect({48, -126, 158, 90}, colors::blue, 34)
      .rect({48, -126, 28, 90}, 0xBFE3F7, 14)
      .text("Z z z", {-50, -246}, 44, colors::white, Face::Bold);
}

}  // namespace kit::courses
