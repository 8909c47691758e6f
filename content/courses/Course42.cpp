// Course 42, days of the week: a flight plan, a week of play and a timetable.
#include "courses/Exhibits.h"
#include "facts/module_Math/GamemodelUI/courses/course42/Wording.h"
#include "kit/figures/Calendar.h"
#include "kit/figures/Solids.h"

namespace kit::courses {
namespace {

namespace wording = course42::wording;

// One round of whichDay(). `asked` has to equal the name of one of the topics, because the round
// is built around the topic found under it, and `offered` has to contain the day on which that
// topic falls once the plan is shifted. whichDay() unpacks the fields by position and the tables
// below fill them by position, so their order matters.
struct Question {
  std::string asked;
  /// Days of the week, counted from Monday as 1.
  std::vector<int> offered;
  /// This round's plan starts, on Monday, with that many topics after the first one, so that
  /// every round shows a plan of its own.
  int shift = 0;
};

/// `topics` has a topic for each day from Monday on, before it is shifted.
PracticeMovie whichDay(const Art& place, const Prompts& wording, Color color,
                       const std::vector<Topic>& topics, const std::vector<Question>& questions,
                       double mascotSize = mascotHeight) {
  PromptCheck prompts(wording);
  std::vector<Scene> scenes;
  for (const auto& [asked, offered, shift] : questions) {
    prompts.nextNames(asked);
    // Shifting a fresh copy makes `shift` count from the order that the caller gave, not from
    // where the round before left the week.
    std::vector<Topic> week = topics;
    // The first `shift` topics go to the end, so `shift` may run from 0 to the number of topics.
    // Shifting the seven planets by 5 brings 天王星 to Monday and takes 土星, fifth before, to Sunday.
    std::ranges::rotate(week, week.begin() + shift);
    std::vector<ChartColumn> columns;
    columns.reserve(week.size());
    for (int day = 1; const Topic& topic : week) {
      columns.push_back({weekdayName(day++), topic});
    }
    // The iterator yields both the number of the day and the picture of the asked thing, so `week`
    // must not change between here and the end of the round.
    const auto topic = std::ranges::find(week, asked, &Topic::name);
    const int day = static_cast<int>(topic - week.begin()) + 1;
    const auto label = [=](int weekday) {
      return lettering(weekdayName(weekday), 64, color.darker(0.25));
    };
    Scene& scene = scenes.emplace_back(belowChart(columns, color, choicesOf(day, offered, label)));
    addAskedThing(scene, topic->art);
    // A caller that leaves out `mascotSize` keeps the place and size the scene came with. Another
    // size also moves the mascot sideways to x 92, which clears room beside him.
    if (mascotSize != mascotHeight) {
      scene.mascotAt = Point{92, mascotPlace.y};
      scene.mascotSize = mascotSize;
    }
  }
  return PracticeMovie(place, wording).scenes(scenes);
}

// A quadratic curve goes half-way to its control point, so the upper band sags from y -20 to -14
// and the lower one from 12 to 19.
Art banded(Color color, Color band) {
  return sphere(100, color).path("M-40 -20Q0 -8 40 -20M-44 12Q0 26 44 12", stroke(band, 8));
}

Art cratered(Color color) {
  const Color pit = color.darker(0.25);
  return sphere(100, color)
      .circle({18, -14}, 9, pit)
      .circle({-12, 22}, 11, pit)
      .circle({24, 20}, 6, pit);
}

// The ring seems to pass around the planet because of the order of the layers: the whole ellipse,
// then the sphere over it, then the lower half of the ellipse once more in front. Both ring parts
// need the same radii, stroke and tilt, or the seam shows.
Art ringed(Color color, Color ring, double tilt) {
  return Art()
      .add(Art().ellipse({}, {78, 20}, stroke(ring, 9)).turned(tilt))
      .add(sphere(96, color))
      .add(Art().path("M-78 0A78 20 0 0 0 78 0", stroke(ring, 9)).turned(tilt));
}

PracticeMovie flightPlan() {
  // The spaceship of the plan flies in the corner where the backdrop would have its ringed planet,
  // which would be taken for 土星.
  const Art sky = bareBackdrop(Backdrop::Space).add(picture("rocket", 96).turned(45), {1206, 74});
  return whichDay(sky, wording::practiceA, colors::purple,
                  {{"水星", cratered(0xB5B0AB)},
                   {"金星", sphere(100, colors::sun)},
                   {"火星", cratered(0xE8603C)},
                   {"木星", banded(0xEBC79A, 0xB9763B)},
                   {"土星", ringed(0xF3D27C, 0xC99558, -18)},
                   {"天王星", ringed(0x8FE3DD, 0xA9CBE3, 75)},
                   {"海王星", banded(0x3F6FE0, 0x7FA6F5)}},
                  {{"火星", {3, 4, 2}, 0},
                   {"土星", {6, 7, 5}, 5},
                   {"海王星", {5, 4, 6}, 1},
                   {"天王星", {1, 2, 3}, 4}});
}

// The seat is drawn last, in front of the rider, and the rider covers the ropes behind.
Art swing() {
  return Art()
      .path("M-62 70L-44 -64H44L62 70", stroke(colors::red, 9))
      .path("M-26 -64V40M26 -64V40", stroke(colors::ink, 3))
      .add(picture("cow-face", 58), Point{0, 12})
      .line({-32, 42}, {32, 42}, stroke(colors::sun, 10));
}

// The board passes x 0 at y 21, half-way between its ends at 42 and 0, so it rests on the tip of
// the support at y 20. Changing one end means moving the other or the support.
Art seesaw() {
  return Art()
      .polygon({{0, 20}, {-22, 62}, {22, 62}}, colors::red)
      .line({-68, 42}, {68, 0}, stroke(colors::blue, 10))
      .add(picture("cow-face", 62), Point{-44, 4})
      .add(mascot(Mood::Cheering, 66), Point{46, 2});
}

PracticeMovie weekOfPlay() {
  // The 170 at the end is the mascot's size, which makes whichDay() put him at x 92, to the left
  // of the grown-up added below at x 248.
  PracticeMovie movie = whichDay(bareBackdrop(Backdrop::Meadow), wording::practiceB, colors::green,
                                 {{"讲故事", picture("open-book", 100)},
                                  {"跳舞", picture("woman-dancing-light", 100)},
                                  {"踢球", picture("soccer-ball", 100)},
                                  {"玩跷跷板", seesaw()},
                                  {"唱歌", picture("microphone", 100)},
                                  {"荡秋千", swing()},
                                  {"放风筝", picture("kite", 100)}},
                                 {{"跳舞", {1, 3, 2}, 0},
                                  {"荡秋千", {3, 1, 4}, 3},
                                  {"讲故事", {5, 6, 7}, 2},
                                  {"玩跷跷板", {5, 3, 4}, 6}},
                                 170);
  const Art headmaster = Art()
                             .rect({-38, -84, 76, 84}, 0x4A5F99, 26)
                             .add(picture("necktie", 44), Point{0, -44})
                             .add(picture("cow-face", 110), Point{0, -112})
                             .add(picture("graduation-cap", 70), Point{0, -164});
  // A grown-up, a head taller than 豆豆, who steps aside to make room for him.
  movie.add(onGround(headmaster.scaled(1.3)), {248, 706}).passive();
  return movie;
}

PracticeMovie timetable() {
  // Five topics give five columns, Monday to Friday, and the shift wraps within these five: 美术,
  // second before, falls on Thursday after a shift by 3.
  return whichDay(backdrop(Backdrop::Classroom), wording::practiceC, colors::blue,
                  {{"阅读", picture("books", 100)},
                   {"美术", picture("artist-palette", 100)},
                   {"数学", picture("abacus", 100)},
                   {"音乐", picture("musical-keyboard", 100)},
                   {"体育", picture("basketball", 100)}},
                  {{"数学", {2, 3, 4}, 0},
                   {"阅读", {4, 5, 1}, 2},
                   {"体育", {5, 2, 1}, 4},
                   {"美术", {2, 4, 5}, 3}});
}

const CourseRecipe course(42, flightPlan, weekOfPlay, timetable);

}  // namespace
}  // namespace kit::courses
