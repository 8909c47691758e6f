// Course 26, the calendar: neighbouring days, the lengths of months, and dates.
#include "courses/Exhibits.h"
#include "facts/module_Math/GamemodelUI/courses/course26/Wording.h"
#include "kit/figures/Calendar.h"

namespace kit::courses {
namespace {

namespace wording = course26::wording;

PracticeMovie neighbouringDays() {
  const MonthSheet august{2012, 8, {300, 156, 900, 620}};
  PromptCheck prompts(wording::practiceA);
  // The named day plus the offset must be a day of this month, since otherwise no cell would
  // become the right button. The first scene names the 2nd with -1 and so expects the 1st; the
  // fourth names the 8th with 1 and expects the 9th.
  const auto scene = [&](int named, int offset) {
    prompts.nextNames(
        concat(august.year, "年", august.month, "月", named, "日的", offset < 0 ? "前" : "后"));
    Scene sheet;
    sheet.add(august.blank());
    // Every day of the month becomes a button, not just a few choices. The face is drawn around
    // the origin because the holder is put at the cell's centre, and it is 3 smaller on each side,
    // which keeps neighbours apart.
    for (int day = 1; day <= daysInMonth(august.year, august.month); ++day) {
      const Rect cell = august.cellOf(day);
      Art face = Art().rect(Rect::around({}, cell.size()).grown(-3), 0xFFF0CE, 14);
      // Marks the day that the prompt names. That day is itself a wrong answer.
      if (day == named) {
        face.circle({}, 40, Style(colors::white).outlined(colors::red, 6));
      }
      sheet.holder(day == named + offset ? "rightBtn" : "wrongBtn",
                   button(face.add(lettering(concat(day), 44))), cell.centre());
    }
    return sheet;
  };
  return PracticeMovie(Backdrop::Room, wording::practiceA)
      .scenes({scene(2, -1), scene(3, 1), scene(5, -1), scene(8, 1), scene(20, -1)});
}

constexpr int monthsInYear = 12;

Art wholeYear(int year) {
  Art art = panel(exhibitArea, colors::white, 22);
  art.add(lozenge(concat(year, "年"), {240, 60}, colors::red),
          exhibitArea.origin() + Point{310, 46});
  const Rect months{exhibitArea.x + 20, exhibitArea.y + 96, exhibitArea.width - 40, 484};
  // Three rows of 12 / 3 = 4 boxes. The month is declared outside the inner loop and raised within
  // it, so it counts on from row to row.
  for (int month = 1; const Rect row : rowsOf(months, 3, 14)) {
    for (const Rect box : columnsOf(row, monthsInYear / 3, 14)) {
      art.rect(box, 0xFFF0CE, 14).rect({box.x, box.y, box.width, 56}, colors::orange, 14);
      art.add(lettering(concat(month, "月"), 36, colors::white), Point{box.centre().x, box.y + 28});
      // The number of empty places before the 1st; a weekday() of 1 gives none.
      const int lead = Date{year, month, 1}.weekday() - 1;
      // The remainder by 7 is the column and the whole quotient the row, so the integer division
      // must come before the multiplication by 14.5. A month of 31 days with a lead of 6 fills
      // places 6 to 36. It needs six rows, the last of them 68 + 5 * 14.5 = 140.5 below the top of
      // the box.
      for (int place = lead; place < lead + daysInMonth(year, month); ++place) {
        art.circle(box.origin() + Point{16 + place % 7 * 17, 68 + place / 7 * 14.5}, 4, 0xC9A878);
      }
      ++month;
    }
  }
  return art;
}

PracticeMovie lengths() {
  constexpr int year = 2012;
  PromptCheck prompts(wording::practiceB);
  const auto counted = [](const char* unit) {
    // Returns a function that keeps its own copy of the pointer to the unit. The text itself is
    // not copied, so the unit has to outlive it, as a string literal does.
    return [=](int count) { return lettering(concat(count, unit), 72, colors::blue.darker()); };
  };
  const auto month = [&](int number, Color color, const std::vector<int>& offered) {
    // With the comma in front, the text for 2月 is not contained in the one for 12月.
    prompts.nextNames(concat("，", number, "月"));
    // The right count is computed and not written down, so the offered numbers must include it: 31
    // for each of the four months used below.
    return besideExhibit(MonthSheet{year, number, exhibitArea, color}.art(),
                         choicesOf(daysInMonth(year, number), offered, counted("天")));
  };
  // Has to come before the return statement, whose list calls month() for the later prompts. The
  // scene of the whole year names no prompt by itself.
  prompts.nextNames("一年");
  return PracticeMovie(Backdrop::Classroom, wording::practiceB)
      .scenes(
          {besideExhibit(wholeYear(year), choicesOf(monthsInYear, {10, 12, 7}, counted("个月"))),
           month(3, colors::green, {31, 28, 30}), month(5, 0xF088A8, {29, 30, 31}),
           month(8, colors::orange, {30, 31, 28}), month(12, colors::blue, {31, 30, 12})});
}

PracticeMovie dates() {
  PromptCheck prompts(wording::practiceC);
  const auto scene = [&](Date asked, Color color, const std::vector<Date>& leaves) {
    prompts.nextNames(concat(asked.year, "年", asked.month, "月", asked.day, "日"));
    Scene wall;
    const auto places = columnsOf(playArea, 3);
    // Takes the colour by copy, and all the leaves of a scene share it, so colour gives no hint of
    // the answer.
    const auto draw = [=](Date date) { return calendarLeaf(date, 290, color); };
    // Three columns are laid out, so a scene may have no more than three leaves, and the asked
    // date must be one of them. The wrong leaves differ from it in the day, the month or the year:
    // for 2012-2-19 they are 2012-2-9 and 2010-2-19.
    for (std::size_t index = 0; const auto& [name, leaf] : choicesOf(asked, leaves, draw)) {
      wall.choice(name, leaf, places[index++].centre() - Point{0, 20});
    }
    return wall;
  };
  return PracticeMovie(indoors(0xDDEBFA, 0xEBC08A), wording::practiceC)
      .scenes(
          {scene({2010, 1, 20}, colors::red, {{2010, 1, 2}, {2010, 1, 20}, {2010, 7, 20}}),
           scene({2011, 2, 20}, colors::blue, {{2011, 2, 20}, {2011, 12, 20}, {2011, 2, 22}}),
           scene({2011, 10, 20}, colors::orange, {{2011, 1, 20}, {2011, 10, 12}, {2011, 10, 20}}),
           scene({2012, 2, 29}, colors::purple, {{2012, 2, 29}, {2012, 2, 19}, {2012, 9, 29}}),
           scene({2012, 2, 19}, colors::green, {{2012, 2, 9}, {2010, 2, 19}, {2012, 2, 19}})});
}

const CourseRecipe course(26, neighbouringDays, lengths, dates);

}  // namespace
}  // namespace kit::courses
