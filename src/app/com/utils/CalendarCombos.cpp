/*
 * Fills three combos with years, months and days, and turns a date text into their selection and
 * back. The year and month lists are filled once, while listDays rebuilds the day list from the
 * year and month selected at that moment, so both must be set before it runs. Years count down
 * from this year; months and days count up from 1.
 */
#include "app/com/utils/CalendarCombos.h"

#include <algorithm>

#include "platform/base/Loop.h"
#include "platform/base/Text.h"

namespace app::com::utils {
namespace {

constexpr int listedYears = 15;
constexpr int monthLengths[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
constexpr int months = std::size(monthLengths);

std::vector<std::string> numbers(int first, int count, int step = 1) {
  std::vector<std::string> texts;
  texts.reserve(count);
  for (int index = 0; index < count; ++index) {
    texts.push_back(concat(first + index * step));
  }
  return texts;
}

}  // namespace

CalendarCombos::CalendarCombos(ui::Widget& form)
    : _thisYear(Loop::current().localTime().year),
      _year(share(form.child<ui::ComboBox>("Comb_Year"))),
      _month(share(form.child<ui::ComboBox>("Comb_Month"))),
      _day(share(form.child<ui::ComboBox>("Comb_Day"))) {
  _year->setItems(numbers(_thisYear, listedYears, -1));
  _month->setItems(numbers(1, months));
  for (const auto& combo : {_year, _month}) {
    combo->setSelectedIndex(0);
    combo->on(events::changed, *this, [this] { listDays(_day->selectedIndex() + 1); });
  }
  listDays(1);
}

void CalendarCombos::select(const std::string& date) {
  if (date.empty()) {
    return;
  }
  std::vector<std::string> parts = split(date, '-');
  parts.resize(3);
  // A part that is missing, unreadable or below 1 counts as 1, so "2020-3" selects the 3rd month's
  // first day. With 2024 as this year, 2020 becomes index 4.
  const auto part = [&](int index) { return std::max(parseInteger(parts[index]).value_or(0), 1); };
  _year->setSelectedIndex(_thisYear - part(0));
  _month->setSelectedIndex(std::min(part(1), months) - 1);
  listDays(part(2));
}

bool CalendarCombos::isComplete() const {
  return _year->selectedIndex() >= 0;
}

std::string CalendarCombos::date() const {
  return concat(_year->title(), '-', _month->title(), '-', _day->title());
}

void CalendarCombos::listDays(int wanted) {
  const int month = _month->selectedIndex() + 1;
  // Without a year, the 29th of February stays open.
  const bool isLeapYear = parseInteger(_year->title()).value_or(0) % 4 == 0;
  const int length = monthLengths[month - 1] + (month == 2 && isLeapYear ? 1 : 0);
  _day->setItems(numbers(1, length));
  // The wanted day is cut to the new length: 31 in a February of 28 days selects index 27.
  _day->setSelectedIndex(std::min(wanted, length) - 1);
}

}  // namespace app::com::utils
