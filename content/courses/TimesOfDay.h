// Little pictures of something going on at a time of day, and the practices that show two of them.
#pragma once

#include "courses/Practice.h"

namespace kit::courses {

enum class TimeOfDay { Morning, Day, Evening, Night };

/// The line on which things stand in such a picture, whose origin is its middle.
inline constexpr double vignetteGround = 150;

struct Vignette {
  TimeOfDay time;
  /// Standing on the origin.
  Art doing;
  bool isIndoors = false;
};

/// Whether a picture shows its time of day around what goes on, or leaves the time to be known
/// from the doing alone, where the time is what is asked.
enum class Setting { OfItsTime, Untold };

/// Around the origin.
Art painted(const Vignette& picture, Setting setting = Setting::OfItsTime);

/// The clips `mc1` and `mc2`, with four pictures each: two at the time that the first prompt asks
/// for, then two at another.
PracticeMovie timesOfDay(Backdrop place, const Prompts& prompts, TimeOfDay first,
                         const std::vector<Vignette>& pictures,
                         Setting setting = Setting::OfItsTime);

/// `who` with a picture of the emoji set beside him, whose middle is at `at`.
Art withProp(const Art& who, const std::string& prop, double size, Point at);
/// 豆豆 under his quilt.
Art mascotAsleep();

}  // namespace kit::courses
