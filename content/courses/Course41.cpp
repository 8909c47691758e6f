// Course 41, the four seasons: their months, their weather and their animals.
#include "courses/Exhibits.h"
#include "facts/module_Math/GamemodelUI/courses/course41/Wording.h"

namespace kit::courses {
namespace {

namespace wording = course41::wording;

enum class Season { Spring, Summer, Autumn, Winter };
using enum Season;

struct SeasonLook {
  const char* name;
  int firstMonth;
  Color sky, ground, leaves;
  /// What is in the air, and what lies or grows on the ground.
  const char *inAir, *onGround;
};

const SeasonLook& lookOf(Season season) {
  static constexpr SeasonLook looks[] = {
      {"春天", 3, 0xD7F1FB, 0xB4E58C, 0xFFB9D0, "cherry-blossom", "tulip"},
      {"夏天", 6, 0x7FD0FA, 0x58BE5B, 0x2F9A4D, nullptr, "watermelon"},
      {"秋天", 9, 0xFFEBC2, 0xE9C063, 0xF0902F, "maple-leaf", "sheaf-of-rice"},
      {"冬天", 12, 0xA9C4E3, 0xFFFFFF, 0xFFFFFF, "snowflake", "snowman-without-snow"}};
  return looks[static_cast<int>(season)];
}

/// Standing on the origin; in winter it is bare, with snow on its boughs.
Art tree(Season season) {
  const Color leaves = lookOf(season).leaves;
  Art art = Art().path("M0 0V-140M0 -56L-46 -112M0 -72L44 -122", stroke(0x8A5A33, 13));
  if (season == Winter) {
    return art.path("M-54 -120L-14 -82M50 -130L16 -98M-8 -146H8", stroke(leaves, 10));
  }
  for (const Point clump : {Point{-42, -110}, {42, -112}, {0, -146}, {0, -108}}) {
    art.circle(clump, 40, clump.x == 0 ? leaves : leaves.darker(0.07));
  }
  return art;
}

/// The swallow, which comes back in spring: seen from below in flight, head up, wings swept back
/// and its tail forked, on a square of about `size`.
Art swallow(double size) {
  constexpr Color back = 0x2E3F73;
  constexpr Color wing = 0x3B4F8C;
  Art art;
  art.path("M-9 34L-30 96L0 58L30 96L9 34Z", back);
  art.path("M-12 -18Q-60 -56 -108 8Q-50 8 -8 18Z", wing);
  art.path("M12 -18Q60 -56 108 8Q50 8 8 18Z", wing);
  art.ellipse({0, 4}, {19, 42}, back).ellipse({0, 12}, {11, 28}, colors::white);
  art.circle({0, -40}, 19, back).circle({0, -27}, 9, 0xE0533D);
  art.path("M-5 -57L0 -68L5 -57Z", 0x1E2438);
  for (const double x : {-8, 8}) {
    art.circle({x, -44}, 4.5, colors::white).circle({x, -44}, 2.2, 0x1E2438);
  }
  return art.fitted({size, size});
}

constexpr Size viewSize{440, 264};

/// A landscape around the origin, with `subject` standing in the middle.
Art view(Season season, const Art& subject) {
  const SeasonLook& look = lookOf(season);
  const Rect box = Rect::around({}, viewSize);
  Art art = Art()
                .rect(box, look.sky, 24)
                .rect({box.x, 70, box.width, box.bottom() - 70}, look.ground, 24);
  art.path("M-220 60Q-100 20 20 50T220 40V100H-220Z", look.ground);
  if (look.inAir) {
    for (const Point at : {Point{-44, -100}, {40, -84}, {120, -102}, {182, -64}, {118, -34}}) {
      art.add(picture(look.inAir, 38).turned(at.x), at);
    }
  } else {
    art.add(picture("sun", 112), Point{150, -72});
  }
  art.add(tree(season), Point{-130, 84})
      .add(picture(look.onGround, 94).standing(), Point{156, 116});
  return art.add(subject.standing(), Point{14, 116});
}

/// The same landscape in every season, for where the season is what is asked: its sky and
/// ground must not answer for the subject.
Art plainView(const Art& subject) {
  const Rect box = Rect::around({}, viewSize);
  Art art =
      Art().rect(box, 0xF3F7E4, 24).rect({box.x, 70, box.width, box.bottom() - 70}, 0xCFE8B0, 24);
  art.path("M-220 60Q-100 20 20 50T220 40V100H-220Z", 0xCFE8B0);
  return art.add(subject.standing(), Point{0, 116});
}

/// A scene for each season in turn, whose choices stand in another order each time.
PracticeMovie bySeason(Backdrop place, const Prompts& wording, int shift,
                       const std::function<Scene(Season, const std::vector<Season>&)>& make) {
  const std::vector<Season> orders[] = {{Summer, Winter, Spring, Autumn},
                                        {Summer, Autumn, Winter, Spring},
                                        {Winter, Spring, Summer, Autumn},
                                        {Autumn, Winter, Spring, Summer}};
  PromptCheck prompts(wording);
  std::vector<Scene> scenes;
  for (const Season asked : {Spring, Summer, Autumn, Winter}) {
    prompts.nextNames(lookOf(asked).name);
    std::vector<Season> order = orders[scenes.size()];
    std::ranges::rotate(order, order.begin() + shift);
    scenes.push_back(make(asked, order));
  }
  return PracticeMovie(place, wording).scenes(scenes);
}

Art monthsOf(Season season) {
  Art art;
  for (int index = 0; index < 3; ++index) {
    const int month = (lookOf(season).firstMonth + index - 1) % 12 + 1;
    art.add(Art()
                .rect({-58, -52, 116, 104}, Style(colors::white).outlined(colors::sand, 3), 14)
                .rect({-58, -52, 116, 24}, colors::red, 12)
                .add(lettering(concat(month, "月"), 44), Point{0, 12}),
            Point{index * 128, 0});
  }
  return art;
}

PracticeMovie months() {
  return bySeason(Backdrop::Sky, wording::practiceA, 0, [](Season asked, const auto& order) {
    constexpr Point picturePlace{520, 430};
    Scene scene = pick(asked, order, monthsOf, Display::Strips, {810, 150, 430, 620});
    const Rect board = Rect::around(picturePlace, {520, 400});
    scene.panels.push_back(board);
    scene.add(panel(board, colors::white)
                  .add(view(asked, picture("house", 130)).scaled(1.1), picturePlace - Point{0, 36})
                  .add(lettering(lookOf(asked).name, 50), picturePlace + Point{0, 154}));
    return scene;
  });
}

PracticeMovie weather() {
  return bySeason(Backdrop::Room, wording::practiceB, 1, [](Season asked, const auto& order) {
    const char* landmarks[] = {"house", "school", "castle", "playground-slide"};
    const Art landmark = picture(landmarks[static_cast<int>(asked)], 130);
    return fourCards(
        choicesOf(asked, order, [&](Season season) { return view(season, landmark); }));
  });
}

PracticeMovie animals() {
  return bySeason(Backdrop::Forest, wording::practiceC, 2, [](Season asked, const auto& order) {
    // In each round one animal is out and about in the asked season and the other three are not:
    // the swallow comes back in spring, the frog sings through the summer, the cricket chirps in
    // autumn, and the dog walks in the snow while the frog, the snake and the butterfly sleep or
    // are gone. The wrong ones are never seen in the season asked, so no choice is in dispute.
    // Rows are the asked season, columns the season whose place a card takes.
    const char* seen[][4] = {{nullptr, "penguin", "cricket", "polar-bear"},
                             {"penguin", "frog", "polar-bear", "seal"},
                             {"seal", "penguin", "cricket", "polar-bear"},
                             {"frog", "snake", "butterfly", "dog"}};
    return fourCards(choicesOf(asked, order, [&](Season season) {
      const char* name = seen[static_cast<int>(asked)][static_cast<int>(season)];
      return plainView(name ? picture(name, 170) : swallow(210));
    }));
  });
}

const CourseRecipe course(41, months, weather, animals);

}  // namespace
}  // namespace kit::courses
