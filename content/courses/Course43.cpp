// Course 43, reading a clock: the time, the lesson that is due, and the day's doings.
#include "courses/Exhibits.h"
#include "facts/module_Math/GamemodelUI/courses/course43/Wording.h"
#include "kit/figures/Clock.h"

namespace kit::courses {
namespace {

namespace wording = course43::wording;

/// As a digital clock shows it.
Art digits(ClockTime time, double height) {
  // The plate is centred on the origin and grows with `height`: at 120 it is 252 wide and the
  // lettering is 74.4 high.
  return Art()
      .rect(Rect::around({}, {height * 2.1, height}), 0x33415C, height / 5)
      .add(lettering(time.text(), height * 0.62, colors::white));
}

// `time` decides whether the appointment is the right choice, in due(), while `topic` supplies the
// name and picture that the callers draw.
struct Appointment {
  ClockTime time;
  Topic topic;
};

Appointment at(ClockTime time, const std::string& name, const std::string& pictureName) {
  return {time, {name, picture(pictureName, 120)}};
}

/// The appointments as choices, of which one is due `now`.
std::vector<Named> due(ClockTime now, const std::vector<Appointment>& offered,
                       const std::function<Art(const Appointment&)>& draw) {
  std::vector<ClockTime> times;
  std::ranges::transform(offered, std::back_inserter(times), &Appointment::time);
  // The drawing callback ignores the time it is handed and takes the next appointment instead. It
  // therefore depends on being called once for each offered time, in the order of `times`; another
  // order would put the wrong picture on a choice.
  auto next = offered.begin();
  return choicesOf(now, times, [&](ClockTime) { return draw(*next++); });
}

PracticeMovie times() {
  // `now` sets the hands and also marks the right choice, so it has to be among the `offered`
  // times.
  const auto scene = [](ClockTime now, Color rim, const std::vector<ClockTime>& offered) {
    return besideExhibit(clockFace(now, 560, rim).moved(exhibitArea.centre()),
                         choicesOf(now, offered, [](ClockTime time) { return digits(time, 120); }));
  };
  return PracticeMovie(Backdrop::Room, wording::practiceA)
      .scenes({scene({3}, colors::orange, {{12}, {3}, {9}}),
               scene({8}, colors::green, {{8}, {4}, {7}}),
               scene({11}, colors::purple, {{1}, {12}, {11}}),
               scene({5}, colors::blue, {{6}, {5}, {12}})});
}

PracticeMovie lessons() {
  // In the order of the day, not of the numbers, so 2 and 3 follow 10. The scenes below refer to
  // these entries by position, from 0 to 4, and have to be renumbered if a lesson is inserted or
  // moved.
  const std::vector<Appointment> day{
      at({8}, "语文", "open-book"), at({9}, "数学", "abacus"), at({10}, "音乐", "musical-keyboard"),
      at({2}, "美术", "artist-palette"), at({3}, "体育", "soccer-ball")};
  constexpr Rect table{690, 156, 550, 390};
  Art timetable = panel(table, colors::white, 24);
  // The 5 has to match the number of entries in `day`, since `index` advances once per row.
  for (std::size_t index = 0; const Rect row : rowsOf(table.grown(-14), 5, 6)) {
    const auto& [time, topic] = day[index++];
    const double y = row.centre().y;
    timetable.rect(row, 0xEAF6FF, 14)
        .add(digits(time, 56), Point{row.x + 100, y})
        .add(topic.art.fitted({62, 62}), Point{row.x + 270, y})
        .add(lettering(topic.name, 38), Point{row.x + 400, y});
  }
  // `offered` holds positions in `day`, not hours. The scene for 9 o'clock offers 0, 4 and 1,
  // which are 语文, 体育 and 数学, and 数学 is right because its time is 9.
  const auto scene = [&](ClockTime now, const std::vector<int>& offered) {
    std::vector<Appointment> choices;
    choices.reserve(offered.size());
    for (const int index : offered) {
      choices.push_back(day.at(index));
    }
    // The card leaves out the time, so the answer has to be looked up in the timetable.
    const auto draw = [](const Appointment& lesson) { return captioned(lesson.topic, 120); };
    Scene room = lineUp(due(now, choices, draw), Display::Cards, {330, 580, 850, 196});
    // `timetable` is captured by reference and shared by the rounds, so the clock goes onto a
    // copy. Without it the clocks of earlier rounds would pile up on the table.
    room.add(Art(timetable).add(clockFace(now, 400), Point{466, table.centre().y}));
    return room;
  };
  return PracticeMovie(Backdrop::Classroom, wording::practiceB)
      .scenes({scene({9}, {0, 4, 1}), scene({2}, {3, 2, 4}), scene({10}, {1, 2, 3}),
               scene({8}, {0, 1, 4})});
}

PracticeMovie doings() {
  const Appointment rise = at({7}, "起床", "sunrise-over-mountains");
  const Appointment school = at({8}, "上学", "school");
  const Appointment lunch = at({12}, "吃午饭", "curry-rice");
  const Appointment nap = at({1}, "睡午觉", "bed");
  const Appointment play = at({4}, "做游戏", "playground-slide");
  const Appointment supper = at({6}, "吃晚饭", "steaming-bowl");
  const Appointment sleep = at({9}, "睡觉", "person-in-bed-light");
  const auto scene = [](ClockTime now, const std::vector<Appointment>& offered) {
    // The picture spans x -175 to -25 and the plate, 159.6 wide, about 16 to 176, so the two stay
    // apart; the name sits below the plate.
    const auto draw = [](const Appointment& doing) {
      return Art()
          .add(doing.topic.art.fitted({150, 150}), Point{-100, 0})
          .add(digits(doing.time, 76), Point{96, -30})
          .add(lettering(doing.topic.name, 38), Point{96, 46});
    };
    constexpr Point middle{520, 470};
    Art alarm;
    // The two passes draw mirrored halves: legs ending at x 350 and 690, and bells around x 364
    // and 676.
    for (const double side : {-1, 1}) {
      alarm.line(middle, middle + Point{side * 170, 250}, stroke(0x7D8794, 26))
          .circle(middle + Point{side * 156, -200}, 76, colors::sun);
    }
    Scene home = lineUp(due(now, offered, draw), Display::Strips, {810, 160, 430, 600});
    // The face is added last, so it covers the point in the middle from which both legs start.
    home.add(alarm.add(clockFace(now, 490, colors::red), middle));
    return home;
  };
  // The clock takes its time from an appointment that is also in the list, so changing that
  // appointment's hour keeps the round consistent.
  return PracticeMovie(Backdrop::Meadow, wording::practiceC)
      .scenes({scene(rise.time, {rise, lunch, play}), scene(lunch.time, {school, supper, lunch}),
               scene(play.time, {nap, play, school}), scene(supper.time, {supper, lunch, sleep})});
}

const CourseRecipe course(43, times, lessons, doings);

}  // namespace
}  // namespace kit::courses
