// Course 10, morning and evening: houses, the animals' pastimes and 豆豆's day.
#include "courses/Cast.h"
#include "courses/Practice.h"
#include "courses/TimesOfDay.h"
#include "facts/module_Math/GamemodelUI/courses/course10/Wording.h"

namespace kit::courses {
namespace {

namespace wording = course10::wording;

using enum TimeOfDay;

/// In the evening its walls lie in shadow and its windows are lit.
Vignette house(TimeOfDay time, Color wall, Color roof, int storeys) {
  constexpr double storey = 96;
  const double shadow = time == Evening ? 0.45 : 0;
  const Color dusk = 0x2F3480;
  const double eaves = -storeys * storey - 20;
  const Style window =
      Style(time == Evening ? 0xFFE066 : 0xBFE6FF).outlined(colors::white.mixed(dusk, shadow), 6);
  Art art = Art()
                .rect({-100, eaves, 200, -eaves}, wall.mixed(dusk, shadow))
                .polygon({{-124, eaves}, {0, eaves - 90}, {124, eaves}}, roof.mixed(dusk, shadow))
                .rect({-76, -88, 56, 88}, Color(0xA9713C).mixed(dusk, shadow), 8)
                .rect({16, -88, 60, 52}, window, 6);
  if (storeys > 1) {
    art.rect({-76, -184, 60, 52}, window, 6).rect({16, -184, 60, 52}, window, 6);
  }
  return {time, time == Morning ? withProp(art, "rooster", 100, {170, -30}) : art};
}

PracticeMovie houses() {
  return timesOfDay(
      Backdrop::Meadow, wording::practiceA, Morning,
      {house(Morning, 0xFFF3D6, colors::red, 1), house(Morning, 0xFFDDE2, colors::purple, 2),
       house(Morning, 0xE4F4FF, colors::blue, 2), house(Morning, 0xFFEBB0, colors::orange, 1),
       house(Evening, 0xE4F4FF, colors::blue, 1), house(Evening, 0xFFEBB0, colors::orange, 2),
       house(Evening, 0xFFF3D6, colors::red, 2), house(Evening, 0xFFDDE2, colors::purple, 1)});
}

PracticeMovie pastimes() {
  const auto busy = [](const char* animal, const char* prop, double size, double height) {
    const Art who = onGround(picture(animal, 220).fitted({210, 200}).mirrored());
    return withProp(who.moved({-20, 0}), prop, size, {165, -height});
  };
  return timesOfDay(Backdrop::Forest, wording::practiceB, Morning,
                    {{Morning, busy("rooster", "musical-notes", 90, 270)},
                     {Morning, busy("dog", "flying-disc", 100, 50)},
                     {Morning, busy("rabbit", "carrot", 100, 44)},
                     {Morning, busy("cat", "glass-of-milk", 110, 50), true},
                     {Evening, busy("pig", "television", 150, 70), true},
                     {Evening, busy("rabbit", "red-paper-lantern", 120, 80)},
                     {Evening, busy("monkey", "telescope", 150, 66)},
                     {Evening, busy("dog", "open-book", 130, 50), true}});
}

PracticeMovie mascotsRoutine() {
  const Art happy = mascot(Mood::Cheering, 220).moved({-30, 0});
  const Art busy = mascot(Mood::Resting, 220).moved({-30, 0});
  const Art bathing = mascot(Mood::Cheering, 190)
                          .moved({20, -50})
                          .add(Art()
                                   .rect({-110, -112, 290, 100}, colors::white, 44)
                                   .rect({-124, -122, 318, 24}, 0xBFE3F7, 12));
  return timesOfDay(
      Backdrop::Room, wording::practiceC, Morning,
      {{Morning, withProp(happy, "alarm-clock", 130, {160, -60}), true},
       {Morning, withProp(busy, "backpack", 120, {100, -56})},
       {Morning,
        withProp(withProp(busy, "glass-of-milk", 90, {110, -42}), "bread", 100, {196, -40}), true},
       {Morning, withProp(happy, "running-shoe", 120, {150, -44})},
       {Evening, withProp(happy, "steaming-bowl", 140, {160, -62}), true},
       {Evening, withProp(bathing, "bubbles", 90, {140, -156}), true},
       {Evening, withProp(busy, "open-book", 140, {130, -90}), true},
       {Evening, withProp(busy, "television", 150, {160, -68}), true}});
}

const CourseRecipe course(10, houses, pastimes, mascotsRoutine);

}  // namespace
}  // namespace kit::courses
