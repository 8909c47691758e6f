// True clock faces, around the origin.
#pragma once

#include "kit/Theme.h"

namespace kit {

struct ClockTime {
  /// As a digital clock shows it: "3:00", "8:30".
  std::string text() const;
  // Clockwise from the twelve. The hour hand moves on with the minutes.
  double hourAngle() const { return (hour % 12 + minute / 60.0) * 30; }
  double minuteAngle() const { return minute * 6.0; }
  bool operator==(const ClockTime&) const = default;

  int hour = 12;
  int minute = 0;
};

Art clockFace(ClockTime time, double diameter, Color rim = colors::orange);

// The pieces, for a clock whose hands move. The hands point at the twelve.
Art clockDial(double diameter, Color rim = colors::orange);
/// Short, thick and red.
Art hourHand(double diameter);
/// Long, thin and blue, with the pin that holds both hands.
Art minuteHand(double diameter);

}  // namespace kit
