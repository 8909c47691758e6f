// True calendars: the leaf of one day and the sheet of one month. Weeks begin on Monday.
#pragma once

#include <chrono>

#include "kit/Theme.h"

namespace kit {

struct Date {
  /// So many days later, or earlier when negative.
  Date operator+(int days) const;
  /// 1 for Monday to 7 for Sunday. Throws BuildError for a date that does not exist.
  int weekday() const;
  bool operator==(const Date&) const = default;

  int year;
  int month;
  int day;
};

int daysInMonth(int year, int month);
/// "星期一" for 1 to "星期日" for 7.
std::string weekdayName(int weekday);

/// A leaf of a tear-off calendar around the origin, five quarters as tall as it is wide.
Art calendarLeaf(Date date, double width, Color color = colors::red);

/// A month as a table beneath its title and the days of the week, filling `box`.
struct MonthSheet {
  Art art() const;
  /// The sheet without the numbers of the days.
  Art blank() const;
  Rect cellOf(int day) const;

  int year;
  int month;
  Rect box;
  Color color = colors::red;
};

}  // namespace kit
