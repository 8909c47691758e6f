// Course 1, the numbers 1 to 5: counting shells, hearing a number, pairing pictures and numbers.
#include "courses/Numerals.h"
#include "courses/Practice.h"
#include "facts/module_Math/GamemodelUI/courses/course1/Wording.h"

namespace kit::courses {
namespace {

namespace wording = course1::wording;

constexpr Color shellColors[] = {0xFF9FB2, 0x7FD6A0, 0xC3A8FA, 0x7FD0F0, 0xFF8F8A};

/// A scallop around the origin.
Art shell(Color color, double width) {
  const Style body = Style(color).outlined(color.darker(0.16), 3);
  Art art = Art().path("M-24 30L-29 48H29L24 30Z", body);
  for (const double angle : {-54, 54, -28, 28, 0}) {
    const Style rib = angle == 0 || std::abs(angle) == 54
                          ? body
                          : Style(color.lighter(0.25)).outlined(color.darker(0.16), 3);
    art.add(Art().path("M0 0L-20 -66A20 20 0 0 1 20 -66Z", rib),
            Pose{.position = {0, 44}, .rotation = angle});
  }
  return art.fitted({width, width});
}

/// The scene of `count` shells, which hop one after another as they are counted off.
Timeline shells(int count) {
  constexpr double step = 172;
  constexpr Point middle{690, 540};
  Timeline clip = feedbackFor("../reaction");
  for (int index = 0; index < count; ++index) {
    const Point at = middle + Point{(index - (count - 1) / 2.0) * step, index % 2 * 40};
    const int turn = feedback::right + index * 7;
    clip.add(onGround(shell(shellColors[count - 1], 160)), at).hop(turn, 26, 12);
    clip.add(countBadge(index + 1), at - Point{0, 160}).popIn(turn).until(feedback::rightOver);
  }
  return clip;
}

PracticeMovie countShells() {
  PracticeMovie movie(Backdrop::Beach, wording::practiceA);
  movie.add(numeralKeys(1).clip(Feedback::AtTop));
  for (int count = 1; count <= 5; ++count) {
    movie.add(concat("effect", count), shells(count)).passive();
  }
  return movie.darkBanner();
}

PracticeMovie hearNumber() {
  constexpr Rect row{270, 540, 970, 200};
  Scene scene;
  for (int number = 1; const Rect box : columnsOf(row, 5, 10)) {
    Art face = shell(shellColors[number - 1], box.width - 6);
    face.circle({0, -6}, 43, colors::white)
        .text(concat(number), {0, -6}, 68, colors::ink, Face::Bold);
    scene.choice(concat('s', number), face, box.centre() + Point{0, number % 2 * 50 - 20});
    ++number;
  }
  PracticeMovie movie(Backdrop::Beach, wording::practiceB);
  return addListening(movie, scene).darkBanner();
}

PracticeMovie pairCards() {
  constexpr Rect pictureRow{270, 200, 970, 320};
  constexpr const char* things[] = {"crab", "tropical-fish", "octopus", "turtle", "spouting-whale"};
  Scene scene;
  for (int number = 1; const Rect box : columnsOf(pictureRow, 5, 16)) {
    Timeline card(5);
    for (int count = 1; count <= 5; ++count) {
      const Art thing = picture(things[count - 1], count <= 2 ? 116 : 82);
      const Art group =
          count <= 2 ? groupOf(thing, count, 1, {0, 124}) : groupOf(thing, count, 2, {82, 86});
      card.add(concat('t', number), button(cardFace(group, box.size()))).on(count);
    }
    card.add("kuang", selectionOutline(box.size())).passive();
    card.add("gouzi", pairedTick(box.size())).passive();
    scene.holder(concat("tp", number++), card.stopOn(1), box.centre());
  }
  addNumberCards(scene, 1, {284, 580, 942, 150});
  return PracticeMovie(Backdrop::Beach, wording::practiceC).scene(scene).darkBanner();
}

const CourseRecipe course(1, countShells, hearNumber, pairCards);

}  // namespace
}  // namespace kit::courses
