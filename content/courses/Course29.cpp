// Course 29, numbers 11 to 20: a launch panel, herds to count and heights in blocks.
#include "courses/Exhibits.h"
#include "facts/module_Math/GamemodelUI/courses/course29/Wording.h"

namespace kit::courses {
namespace {

namespace wording = course29::wording;

// Builds three practices on numbers that children find on a key, count in a herd or read off a
// tower of blocks. A choice is named "btn" plus its number throughout, and the same number decides
// what is drawn, so name and picture agree. The launch panel reshuffles one set of keys by
// arithmetic, while the herds and heights take their numbers from the wording. The helpers herd
// and measured turn a single count into a picture.
PracticeMovie launchPanel() {
  using namespace feedback;
  constexpr Rect keys{300, 300, 740, 350};
  constexpr Point launchPad{1170, 640};
  constexpr int numbers[] = {14, 11, 19, 16, 12, 18, 20, 13, 17, 15};
  constexpr Color paints[] = {colors::blue, colors::green, colors::orange, colors::purple};
  constexpr int rounds = 5;
  constexpr int count = std::size(numbers);
  std::vector<Scene> scenes(rounds);
  // Each round the numbers sit on other keys: the k-th round starts three keys further on.
  for (int turn = 0; Scene & scene : scenes) {
    Art desk = panel({keys.x - 30, keys.y - 90, keys.width + 60, keys.height + 120}, 0xDDE3EE);
    for (int lamp = 0; lamp < 8; ++lamp) {
      desk.circle({keys.x + 160 + lamp * 60, keys.y - 46}, 14, paints[lamp % 4].lighter());
    }
    scene.add(desk.ellipse(launchPad, {80, 22}, 0x5B4FA0));
    for (int index = 0; const Rect row : rowsOf(keys, 2, 24)) {
      for (const Rect key : columnsOf(row, 5, 16)) {
        // The numbers are read as a ring. Round 0 starts at 14, round 1 at position 3 with 16, and
        // round 4 at 12 % 10 = 2 with 19, so no two of the five rounds start alike.
        const int number = numbers[(index + turn * 3) % count];
        ++index;
        scene.choice(concat("btn", number),
                     labelledKey(concat(number), key.size(), paints[(index + turn) % 4]),
                     key.centre());
      }
    }
    const Art rocket = picture("rocket", 190).turned(-45).moved({0, -110});
    // The rocket is added three times, one copy for each state: waiting, flying off after a right
    // answer and shaking after a wrong one.
    scene.effect.add(rocket, launchPad).on(normal);
    scene.effect.add(rocket, launchPad)
        .during(right, rightOver)
        .moveBy(right + 6, rightOver - 6, {0, -720}, Ease::In);
    scene.effect.add(rocket, launchPad).from(wrong).shake(wrong + 2, 6);
    ++turn;
  }
  return PracticeMovie(Backdrop::Space, wording::practiceA, Voicing::AroundNumber)
      .scenesInTurn(scenes);
}

/// In rows of ten with a gap after five, as children learn to count them.
Art herd(const std::string& animal, int count) {
  constexpr Size step{88, 78};
  constexpr double gap = 24;
  const Art one = picture(animal, 80);
  // A line one unit high spans all ten columns, from -44 to 860, so the width of the art does not
  // shrink when a row is not full.
  Art art = Art().rect(Rect::around({4.5 * step.width + gap / 2, 0}, {10 * step.width + gap, 1}),
                       colors::cream);
  for (int index = 0; index < count; ++index) {
    // Integer division yields the gap: index 17 is column 7 of row 1, and 7 / 5 = 1 adds one gap,
    // giving x = 7 * 88 + 24 = 640 and y = 78.
    art.add(one, Point{index % 10 * step.width + index % 10 / 5 * gap, index / 10 * step.height});
  }
  return art;
}

PracticeMovie herds() {
  const char* animals[][3] = {{"baby-chick", "duck", "rabbit-face"},
                              {"lady-beetle", "honeybee", "butterfly"},
                              {"pig-face", "dog-face", "cat-face"},
                              {"frog", "snail", "panda"}};
  std::vector<Scene> scenes;
  for (const auto& sizes : wording::groupSizes) {
    std::vector<Named> herds;
    herds.reserve(sizes.size());
    for (const int size : sizes) {
      // The lists filled so far serve as counters, rounds choosing the row and herds the column.
      // The wording may therefore hold at most four rounds of three sizes.
      herds.push_back({concat("btn", size), herd(animals[scenes.size()][herds.size()], size)});
    }
    scenes.push_back(lineUp(herds, Display::Strips));
  }
  return PracticeMovie(Backdrop::Farm, wording::practiceB, Voicing::AroundNumber).scenes(scenes);
}

struct Animal {
  const char* face;
  Color fur;
};

/// Standing on the origin beside a tower of numbered blocks that is just as tall.
Art measured(const Animal& animal, int blocks, Color clothes) {
  constexpr Size block{62, 33};
  constexpr double towerX = 146;
  // Up is negative, so 15 blocks put the top at -495. The chin is found by going down from there
  // by the height of the head, and the body takes up whatever is left.
  const double top = -blocks * block.height;
  const Art head = picture(animal.face, 206).standing();
  const double chin = top + head.bounds().height;
  const double hips = chin * 0.36;
  Art half = Art().line({36, hips}, {38, -26}, stroke(animal.fur, 50));
  half.ellipse({44, -16}, {36, 16}, colors::ink.lighter(0.2));
  half.line({62, chin + 24}, {92, (chin + hips) / 2 + 20}, stroke(animal.fur, 36));
  Art art = groundShadow(170).add(half).add(half.mirrored());
  // The clothes reach from 24 above the chin to 26 below the hips and hide the upper ends of the
  // limbs; the head goes on afterwards and hides the collar.
  art.rect({-76, chin - 24, 152, hips - chin + 50}, clothes, 56).add(head, Point{0, chin});
  for (int number = 1; number <= blocks; ++number) {
    const Rect box{{towerX - block.width / 2, -number * block.height}, block};
    art.rect(box, Style(number <= 10 ? 0xBFE3FB : 0xFFE08F).outlined(colors::white, 3), 6)
        .text(concat(number), box.centre(), number == blocks ? 30 : 22, colors::ink,
              number == blocks ? Face::Bold : Face::Plain);
  }
  return art.line({-60, top - 3}, {towerX + block.width / 2, top - 3}, stroke(colors::red, 5));
}

PracticeMovie heights() {
  constexpr double floorLine = 740;
  const Animal animals[] = {{"bear", 0xA56953},       {"panda", 0x533566},
                            {"tiger-face", 0xFFB02E}, {"monkey-face", 0xA56953},
                            {"frog", 0x00D26A},       {"pig-face", 0xFFB3A7},
                            {"lion", 0xFFB02E},       {"koala", 0x9B9B9B}};
  constexpr Color clothes[] = {colors::blue, colors::red, colors::purple, colors::green,
                               colors::orange};
  std::vector<Scene> scenes;
  for (int index = 0; const auto& heights : wording::heights) {
    Scene scene;
    for (const Rect place : columnsOf(playArea, 3)) {
      // The index runs on through the rounds. With three places a round, its remainder by 3 is the
      // column, while the remainders by 8 and 5 vary the pairs: the ninth animal is a bear again,
      // but in green and not blue.
      const int height = heights.at(index % 3);
      scene.choice(concat("btn", height), measured(animals[index % 8], height, clothes[index % 5]),
                   {place.centre().x - 40, floorLine});
      ++index;
    }
    scenes.push_back(scene);
  }
  return PracticeMovie(indoors(0xE6F1FB, 0xF1D9B0), wording::practiceC, Voicing::AroundNumber)
      .scenes(scenes);
}

const CourseRecipe course(29, launchPanel, herds, heights);

}  // namespace
}  // namespace kit::courses
