/*
 * Works out dates with std::chrono and draws them as a day's leaf or a month's sheet. Date
 * arithmetic goes through `dayOf`, which turns away dates that do not exist. Leaf and sheet share
 * `page` for the card and its band. On the sheet, `cellOf` alone decides where a day stands, and
 * both `blank` and `art` take their columns from it, so numbers and weekday signs stay in line.
 */
#include "kit/figures/Calendar.h"

namespace kit {
namespace {

constexpr int daysInWeek = 7;
constexpr const char* weekdaySigns[] = {"一", "二", "三", "四", "五", "六", "日"};
// Shares of a sheet's height.
constexpr double titleShare = 0.125;
constexpr double headShare = 0.09;
constexpr double sheetMargin = 10;

// The check comes before the conversion to days, which would otherwise quietly carry 30 February
// over into March.
std::chrono::sys_days dayOf(Date date) {
  const auto day = std::chrono::year(date.year) / date.month / date.day;
  if (!day.ok()) {
    throw BuildError("there is no day ", date.day, " in month ", date.month, " of ", date.year);
  }
  return day;
}

/// A white card whose top is a coloured band with the year and the month, hung on two rings.
Art page(Rect box, double bandHeight, int year, int month, Color color) {
  const double radius = std::min(22.0, box.width / 10);
  Art art = panel(box, colors::white, radius);
  // The first rectangle rounds all four corners of the band; the second squares off its lower
  // half, where it meets the white of the card.
  art.rect({box.x, box.y, box.width, bandHeight}, color, radius)
      .rect({box.x, box.y + bandHeight / 2, box.width, bandHeight / 2}, color);
  for (const double share : {0.1, 0.9}) {
    art.rect(Rect::around({box.x + box.width * share, box.y}, {bandHeight / 6, bandHeight / 2.4}),
             colors::ink, bandHeight);
  }
  // The smaller size wins, so the title also suits a narrow card: at a width of 100 and a band of
  // 30 it is 100 / 6.6, about 15, and not 18.
  return art.text(concat(year, "年", month, "月"), {box.centre().x, box.y + bandHeight * 0.54},
                  std::min(bandHeight * 0.6, box.width / 6.6), colors::white, Face::Bold);
}

}  // namespace

// Counting in days crosses months and leap years: 28 February 2024 plus 1 is the 29th, plus 2 is 1
// March.
Date Date::operator+(int days) const {
  const std::chrono::year_month_day later = dayOf(*this) + std::chrono::days(days);
  return {static_cast<int>(later.year()), static_cast<int>(static_cast<unsigned>(later.month())),
          static_cast<int>(static_cast<unsigned>(later.day()))};
}

int Date::weekday() const {
  return static_cast<int>(std::chrono::weekday(dayOf(*this)).iso_encoding());
}

int daysInMonth(int year, int month) {
  const auto last = std::chrono::year(year) / month / std::chrono::last;
  return static_cast<int>(static_cast<unsigned>(last.day()));
}

std::string weekdayName(int weekday) {
  // Moves 1 to 7 onto indexes 0 to 6: 1 gives 7 % 7 = 0 and 7 gives 13 % 7 = 6. A 0 also gives 6,
  // Sunday.
  return concat("星期", weekdaySigns[(weekday + daysInWeek - 1) % daysInWeek]);
}

Art calendarLeaf(Date date, double width, Color color) {
  return page(Rect::around({}, {width, width * 1.25}), width * 0.3, date.year, date.month, color)
      .text(concat(date.day), {0, width * 0.03}, width * 0.52, colors::ink, Face::Bold)
      .text(weekdayName(date.weekday()), {0, width * 0.45}, width * 0.15, color.darker());
}

// `lead` counts the empty cells before the 1st, and the weeks are rounded up. A month of 31 days
// that begins on a Wednesday has a lead of 2 and (2 + 31 + 6) / 7 = 5 weeks; its 31st is in column
// 4 of week 4, both from 0. Months take 4 to 6 rows, so the cell height varies while the width
// does not.
Rect MonthSheet::cellOf(int day) const {
  const int lead = Date{year, month, 1}.weekday() - 1;
  const int weeks = (lead + daysInMonth(year, month) + daysInWeek - 1) / daysInWeek;
  const double top = box.height * (titleShare + headShare);
  const Size cell{(box.width - 2 * sheetMargin) / daysInWeek,
                  (box.height - top - sheetMargin) / weeks};
  const int column = (lead + day - 1) % daysInWeek;
  const int week = (lead + day - 1) / daysInWeek;
  return {box.origin() + Point{sheetMargin + column * cell.width, top + week * cell.height}, cell};
}

Art MonthSheet::blank() const {
  Art art = page(box, box.height * titleShare, year, month, color);
  const double width = cellOf(1).width;
  for (int column = 0; column < daysInWeek; ++column) {
    const Point at{sheetMargin + (column + 0.5) * width, box.height * (titleShare + headShare / 2)};
    art.text(weekdaySigns[column], box.origin() + at, box.height * headShare * 0.58,
             color.darker());
  }
  return art;
}

Art MonthSheet::art() const {
  Art art = blank();
  for (int day = 1; day <= daysInMonth(year, month); ++day) {
    const Rect cell = cellOf(day);
    // Shrinking each cell by 2 on every side leaves a gap of 4 between neighbours.
    art.rect(cell.grown(-2), colors::cream, 8)
        .text(concat(day), cell.centre(), std::min(cell.width, cell.height) * 0.54, colors::ink);
  }
  return art;
}

}  // namespace kit
