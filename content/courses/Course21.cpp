// Course 21, more and fewer: squid in bottles, fish in buckets, and two kinds of things.
#include "courses/Practice.h"
#include "facts/module_Math/GamemodelUI/courses/course21/Wording.h"

namespace kit::courses {
namespace {

namespace wording = course21::wording;

// Shared by the bottles and the buckets, so both kinds of vessel hold water of the same colour.
constexpr Color water = 0xBFE9FB;

// Works on a copy of the vessel, so one bottle or bucket can be filled again with another count.
// The things go on after the vessel and therefore lie over its water. The cast drops any fraction
// of the count; the scenes below pass whole numbers from 1 to 8.
Art filled(const Art& vessel, const Art& thing, double count, Point at) {
  return Art(vessel).add(groupOf(thing, static_cast<int>(count), 3, {102, 102}), at);
}

PracticeMovie squidBottles() {
  const auto scene = [](Color cork, double left, double right) {
    // Drawn upwards from y 0, its base, to -470. The cork goes on first and ends at -414, so the
    // neck, which starts at -430, covers its lowest 16 units.
    const Art bottle = Art()
                           .rect({-70, -470, 140, 56}, cork, 12)
                           .path(
                               "M-84 -430H84V-390Q176 -370 176 -300V-40Q176 0 136 0H-136Q-176 0 "
                               "-176 -40V-300Q-176 -370 -84 -390Z",
                               Style(water).outlined(0x6CBCE6, 8));
    // Holds the bottle by reference, so it can be called only while this scene is being built.
    const auto draw = [&](double count) {
      return filled(bottle, picture("squid", 102), count, {0, -180});
    };
    return comparePair(draw, left, right, Display::Ground);
  };
  return PracticeMovie(Backdrop::Beach, wording::practiceA)
      .scenes({scene(0xC98A4B, 5, 2), scene(colors::red, 3, 7), scene(colors::green, 8, 4),
               scene(colors::purple, 1, 4)});
}

PracticeMovie fishBuckets() {
  const auto scene = [](Color paint, const char* fish, double left, double right) {
    // Seen from above at a slant, so that all its fish show.
    const Art bucket =
        Art()
            .path("M-200 -270L-150 -30Q0 30 150 -30L200 -270Z", paint)
            .path("M-176 -130Q0 -20 176 -130", stroke(paint.darker(0.18), 10))
            .path("M-200 -280Q-210 -490 0 -490Q210 -490 200 -280", stroke(0x8793A8, 10))
            .ellipse({0, -280}, {200, 156}, Style(water).outlined(paint.darker(0.18), 16));
    // The fish are centred on {0, -280}, which is also the centre of the water's ellipse. Whoever
    // moves the one has to move the other.
    const auto draw = [&](double count) {
      return filled(bucket, picture(fish, 100), count, {0, -280});
    };
    return comparePair(draw, left, right, Display::Ground);
  };
  return PracticeMovie(Backdrop::Meadow, wording::practiceB)
      .scenes({scene(colors::red, "tropical-fish", 2, 5), scene(colors::sun, "fish", 6, 3),
               scene(colors::purple, "blowfish", 4, 6),
               scene(colors::orange, "tropical-fish", 4, 1)});
}

PracticeMovie kindsOfThings() {
  using Heap = std::pair<const char*, int>;
  const auto scene = [](Heap left, Heap right) {
    const auto draw = [](Heap heap) {
      return groupOf(picture(heap.first, 116), heap.second, 3, {130, 120});
    };
    // Both names come from the two counts in a single call, so a scene's numbers alone decide
    // them, and swapping two heaps needs no other change.
    const auto [leftName, rightName] = greaterFirstNames(left.second, right.second);
    return lineUp({{leftName, draw(left)}, {rightName, draw(right)}});
  };
  return PracticeMovie(Backdrop::Shop, wording::practiceC)
      .scenes({scene({"red-apple", 7}, {"pear", 4}), scene({"teddy-bear", 3}, {"balloon", 6}),
               scene({"cupcake", 5}, {"lollipop", 9}), scene({"automobile", 5}, {"sailboat", 3})});
}

const CourseRecipe course(21, squidBottles, fishBuckets, kindsOfThings);

}  // namespace
}  // namespace kit::courses
