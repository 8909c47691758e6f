// A child's birthday in a form's "Comb_Year", "Comb_Month" and "Comb_Day": the days follow the
// month. Hold it for as long as the form shows, in a `std::optional` member.
#pragma once

#include "facts/Namespaces.h"
#include "platform/ui/ComboBox.h"

namespace app::com::utils {

class CalendarCombos final : public Owner {
 public:
  /// Starts on the first of January of this year.
  explicit CalendarCombos(ui::Widget& form);

  /// Takes "2020-3-5"; an empty text changes nothing. A year that is not listed leaves its combo
  /// blank, and a month or a day that is too large becomes the last.
  void select(const std::string& date);

  bool isComplete() const;
  /// As "2020-3-5".
  std::string date() const;

 private:
  void listDays(int wanted);

  int _thisYear;
  Ptr<ui::ComboBox> _year;
  Ptr<ui::ComboBox> _month;
  Ptr<ui::ComboBox> _day;
};

}  // namespace app::com::utils
