// Course 25, yesterday, today and tomorrow: a diary, a duty roster and the weather.
#include "courses/Exhibits.h"
#include "facts/module_Math/GamemodelUI/courses/course25/Wording.h"
#include "kit/figures/Calendar.h"

namespace kit::courses {
namespace {

namespace wording = course25::wording;

// Offsets in days, added directly to todayIndex to find a topic, so their values matter and not
// just their being different.
constexpr int yesterday = -1;
constexpr int today = 0;
constexpr int tomorrow = 1;

/// Five days in a row, one of which is today.
struct Days {
  // The date of the leftmost column; the others count on from it.
  Date first;
  // Counts from 0. All three offsets are looked up in each chart, so with five topics it has to
  // lie between 1 and 3.
  int todayIndex;
  std::vector<Topic> topics;
};

/// The choices are the topics of the days at `offsets` from today.
Scene dayChart(const Days& days, const std::vector<int>& offsets, Color color,
               const std::function<std::string(int offset)>& buttonName) {
  std::vector<ChartColumn> columns;
  // Each date is the first one plus the column's index, and the index moves on only after it has
  // been compared with todayIndex. With 2024-6-3 as the first day and a todayIndex of 2, the third
  // column reads 6月5日 and alone is marked 今天.
  for (int index = 0; const Topic& topic : days.topics) {
    const Date date = days.first + index;
    columns.push_back({concat(date.month, "月", date.day, "日"), topic,
                       index++ == days.todayIndex ? "今天" : ""});
  }
  std::vector<Named> choices;
  choices.reserve(offsets.size());
  for (const int offset : offsets) {
    // A day outside the row makes at() throw instead of reading past the topics. That covers the
    // day before index 0 too, since -1 becomes a huge unsigned index.
    choices.push_back(
        {buttonName(offset), captioned(days.topics.at(days.todayIndex + offset), 140)});
  }
  return belowChart(columns, color, choices);
}

Topic topic(const std::string& name, const std::string& pictureName) {
  return {name, picture(pictureName, 140)};
}

PracticeMovie diary() {
  const Topic swim = topic("游泳", "woman-swimming-light");
  const Topic cycle = topic("骑车", "woman-biking-light");
  const Topic paint = topic("画画", "artist-palette");
  const Topic read = topic("看书", "open-book");
  const Topic kite = topic("放风筝", "kite");
  const Topic piano = topic("弹琴", "musical-keyboard");
  const Topic football = topic("踢球", "soccer-ball");
  const Topic slide = topic("滑滑梯", "playground-slide");
  // Shared by all the scenes of this movie through the reference that the lambda holds. The scenes
  // stand in a braced list, which is evaluated from left to right, so the prompts are named in the
  // order in which the scenes appear.
  PromptCheck prompts(wording::practiceA);
  const auto scene = [&](int asked, const Days& days, const std::vector<int>& offsets) {
    prompts.nextNames(asked == yesterday ? "昨天" : asked == today ? "今天" : "明天");
    // The button whose offset equals the asked one is the right one. In the first scene today is
    // 画画 at index 2 and yesterday is asked, so 游泳 at index 1 is right. It stands third, since the
    // offsets are given as today, tomorrow, yesterday.
    Scene chart = dayChart(days, offsets, 0xF088A8,
                           [=](int offset) { return offset == asked ? "rightBtn" : "wrongBtn"; });
    addAskedThing(chart, captioned(topic("小美", "girl-light"), 140));
    return chart;
  };
  // Bare, since 小美's bubble takes the column where the meadow has its cloud and trees.
  return PracticeMovie(bareBackdrop(Backdrop::Meadow), wording::practiceA)
      .scenes({scene(yesterday, {{2024, 6, 3}, 2, {read, swim, paint, kite, piano}},
                     {today, tomorrow, yesterday}),
               scene(today, {{2024, 7, 8}, 1, {cycle, piano, football, read, swim}},
                     {today, yesterday, tomorrow}),
               scene(tomorrow, {{2024, 5, 12}, 3, {paint, slide, kite, read, cycle}},
                     {yesterday, tomorrow, today}),
               scene(yesterday, {{2024, 9, 20}, 1, {slide, football, swim, piano, paint}},
                     {tomorrow, yesterday, today})});
}

/// Any of the three days may be asked: "btn1" is yesterday, "btn2" today and "btn3" tomorrow.
PracticeMovie threeDays(Backdrop place, const Prompts& prompts, Color color,
                        const std::array<Days, 4>& charts) {
  // One order for each of the four charts, so the answers do not keep their places from scene to
  // scene. Each row must hold all three offsets, or one of the buttons would be absent.
  const std::vector<int> orders[] = {{tomorrow, yesterday, today},
                                     {today, tomorrow, yesterday},
                                     {yesterday, tomorrow, today},
                                     {today, yesterday, tomorrow}};
  std::vector<Scene> scenes;
  scenes.reserve(std::size(charts));
  for (const Days& days : charts) {
    // The number of scenes built so far serves as the index of the current chart: it is read
    // before push_back adds the new one. The name depends on the offset alone, -1, 0 and 1 giving
    // btn1, btn2 and btn3, and not on where the button stands.
    scenes.push_back(dayChart(days, orders[scenes.size()], color,
                              [](int offset) { return concat("btn", offset + 2); }));
  }
  // The fourth prompt is the first once more, and has no sound of its own.
  return PracticeMovie(place, Prompts(prompts.begin(), prompts.end() - 1)).scenes(scenes);
}

PracticeMovie roster() {
  const Topic cat = topic("小猫", "cat-face");
  const Topic dog = topic("小狗", "dog-face");
  const Topic pig = topic("小猪", "pig-face");
  const Topic rabbit = topic("小兔", "rabbit-face");
  const Topic monkey = topic("小猴", "monkey-face");
  const Topic panda = topic("熊猫", "panda");
  const Topic tiger = topic("老虎", "tiger-face");
  // In the first chart today is the second day, 3月5日, so btn1 is 小猫, btn2 小狗 and btn3 小猪.
  // Following the first row of orders they are offered as 小猪, 小猫, 小狗.
  PracticeMovie movie = threeDays(Backdrop::Classroom, wording::practiceB, colors::green,
                                  {{{{2024, 3, 4}, 1, {cat, dog, pig, rabbit, monkey}},
                                    {{2024, 3, 11}, 3, {panda, tiger, cat, monkey, dog}},
                                    {{2024, 3, 18}, 2, {rabbit, pig, panda, tiger, cat}},
                                    {{2024, 3, 25}, 3, {dog, monkey, tiger, rabbit, pig}}}});
  // Belongs to the movie and not to a single scene, which is why the movie is kept in a variable
  // before it is returned.
  movie.add(picture("broom", 110), {250, 690}).passive();
  return movie;
}

PracticeMovie weather() {
  const Topic sunny = topic("晴天", "sun");
  const Topic cloudy = topic("多云", "sun-behind-cloud");
  const Topic rain = topic("下雨", "umbrella-with-rain-drops");
  const Topic thunder = topic("打雷", "cloud-with-lightning");
  const Topic snow = topic("下雪", "snowflake");
  const Topic wind = topic("刮风", "leaf-fluttering-in-wind");
  // A kind of weather may occur twice in a row of five, as 多云 does in the first, but the three
  // days around today must differ, or two buttons would show the same picture.
  return threeDays(Backdrop::Sky, wording::practiceC, colors::blue,
                   {{{{2024, 4, 9}, 2, {cloudy, rain, sunny, wind, cloudy}},
                     {{2024, 8, 14}, 1, {sunny, thunder, rain, cloudy, sunny}},
                     {{2024, 1, 6}, 3, {sunny, cloudy, wind, snow, sunny}},
                     {{2024, 12, 21}, 2, {wind, snow, cloudy, rain, sunny}}}});
}

const CourseRecipe course(25, diary, roster, weather);

}  // namespace
}  // namespace kit::courses
