/*
 * Draws a clock from a dial and two hands, all centred on the origin. Each part is laid out at the
 * drawn diameter and then scaled to the one asked for, so parts made for the same diameter fit
 * together.
 */
#include "kit/figures/Clock.h"

namespace kit {
namespace {

// All is drawn on a dial of this diameter.
constexpr double drawnDiameter = 200;

// Starts from the point straight up, so 0 is twelve o'clock and 90 is three.
Point onDial(double degrees, double radius) {
  return Pose{.rotation = degrees}.transform().map(Point{0, -radius});
}

// Points up with its pivot at the origin and a tail of 8 behind it, so turning it moves it round
// the dial's centre.
Art hand(double length, double width, Color color) {
  return Art().polygon(
      {{0, -length}, {width / 2, -length * 0.2}, {0, 8}, {-width / 2, -length * 0.2}},
      Style(color).outlined(color, 3));
}

}  // namespace

std::string ClockTime::text() const {
  return concat(hour, minute < 10 ? ":0" : ":", minute);
}

Art clockDial(double diameter, Color rim) {
  Art art = Art().circle({}, 100, rim).circle({}, 91, colors::white);
  for (int minute = 0; minute < 60; ++minute) {
    const bool isHour = minute % 5 == 0;
    // Sixty ticks stand 6 degrees apart; those of the hours reach in to 82, the others to 85.
    art.line(onDial(minute * 6, 88), onDial(minute * 6, isHour ? 82 : 85),
             isHour ? stroke(colors::ink, 2.4) : stroke(0xB5A89A, 1));
  }
  for (int hour = 1; hour <= 12; ++hour) {
    art.text(concat(hour), onDial(hour * 30, 69), 20, colors::ink, Face::Bold);
  }
  return art.scaled(diameter / drawnDiameter);
}

Art hourHand(double diameter) {
  return hand(39, 9, colors::red).scaled(diameter / drawnDiameter);
}

Art minuteHand(double diameter) {
  return hand(58, 4.5, 0x2B8BD6).circle({}, 4.5, colors::ink).scaled(diameter / drawnDiameter);
}

// The minute hand goes on last, so the hub drawn with it covers the pivot of both.
Art clockFace(ClockTime time, double diameter, Color rim) {
  return clockDial(diameter, rim)
      .add(hourHand(diameter).turned(time.hourAngle()))
      .add(minuteHand(diameter).turned(time.minuteAngle()));
}

}  // namespace kit
