// The hand-made practices: every round with its prompt, and apart from those the feedback, so that
// the scenes can be answered from picture and prompt alone.
#include "gallery/Gallery.h"

namespace gallery {
namespace {

constexpr int courseCount = 45;

bool takesInput(Driver& driver) {
  return driver.sees("exit_btn") && driver.reach(driver.get("exit_btn"));
}

/// The buttons that a finger can reach, with any that is known to be right or to hand in first.
std::vector<Ptr<DisplayObject>> answers(Driver& driver) {
  std::vector<Ptr<DisplayObject>> found;
  for (DisplayObject* object : driver.tree()) {
    if (object->isButton() && object->name() != "exit_btn" && driver.reach(*object)) {
      const bool leads = object->name() == "rightBtn" || object->name() == "queding";
      found.insert(leads ? found.begin() : found.end(), share(*object));
    }
  }
  return found;
}

/// Waits until the next round has come to rest; false when the practice is over.
bool awaitRound(Driver& driver) {
  const auto isOver = [&] { return driver.sees("TextScore"); };
  driver.waitUntil([&] { return isOver() || (takesInput(driver) && !answers(driver).empty()); },
                   20'000);
  driver.wait(1500);
  return !isOver();
}

void giveAnyAnswer(Driver& driver) {
  for (const auto& button : answers(driver)) {
    if (takesInput(driver)) {
      driver.tap(*button);
    }
  }
}

using RoundAction = std::function<void(const std::string& name, int round)>;

void playCourse(Driver& driver, int course, const RoundAction& asked, const RoundAction& answered) {
  driver.login(courseCount, 4);
  for (int stage = 1; stage <= 3; ++stage) {
    driver.play(course, stage);
    for (int round = 1; awaitRound(driver); ++round) {
      const std::string name = concat("ABC"[stage - 1], round);
      asked(name, round);
      giveAnyAnswer(driver);
      driver.wait(1100);
      answered(name, round);
    }
  }
}

void skip(const std::string&, int) {}

const Tour scenes("practice-", 1, courseCount, [](Visit& visit, int course) {
  playCourse(
      visit.driver, course, [&](const std::string& name, int) { visit.shot(name); }, skip);
});

const Tour feedback("feedback-", 1, courseCount, [](Visit& visit, int course) {
  playCourse(visit.driver, course, skip, [&](const std::string& name, int round) {
    if (round <= 2) {
      visit.shot(name);
    }
  });
});

}  // namespace
}  // namespace gallery
