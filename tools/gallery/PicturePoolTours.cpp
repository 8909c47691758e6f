// The practices that put their rounds together from pools of pictures, of which one play shows only
// some: here every picture shows, beside one that it can come with.
#include "gallery/Gallery.h"

namespace gallery {
namespace {

struct Pools {
  int course;
  int stage;
  /// For each picture taken, the frames of `mc1`, `mc2` and so on.
  std::vector<std::vector<int>> frames;
};

const Tour pools("practice-pools", [](Visit& visit) {
  const std::vector<std::vector<int>> halves{{1, 3}, {2, 4}, {3, 1}, {4, 2}};
  const Pools practices[] = {{6, 3, {{3, 1, 2}, {1, 4, 1}, {2, 2, 3}}},
                             {7, 2, {{1, 4}, {2, 5}, {3, 6}, {4, 1}, {5, 2}, {6, 3}}},
                             {9, 1, halves},
                             {9, 3, halves},
                             {10, 1, halves},
                             {10, 2, halves},
                             {10, 3, halves},
                             {11, 3, {{1, 1}, {2, 2}, {3, 3}}}};
  for (const auto& [course, stage, frames] : practices) {
    visit.driver.play(course, stage);
    visit.driver.wait(1000);
    for (int shot = 1; const std::vector<int>& together : frames) {
      for (int clip = 1; const int frame : together) {
        visit.driver.get<Clip>(concat("mc", clip++)).stopAt(frame);
      }
      visit.shot(concat(course, "ABC"[stage - 1], shot++));
    }
  }
});

}  // namespace
}  // namespace gallery
