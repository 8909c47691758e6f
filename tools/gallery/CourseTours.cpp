// The screens around a course, the generated practices and all their picture rounds.
#include <set>

#include "gallery/Gallery.h"

namespace gallery {
namespace {

/// Until the progress clip has gone and the bars have grown.
constexpr Millis settling = 2500;

/// Of a picture round: the right picture is "mc2", and the holder "con3" lies on the button "mc3".
DisplayObject& rightOption(Driver& driver) {
  const Container& screen = *driver.get("con0").parent();
  for (int option = 1;; ++option) {
    if (screen.child<Container>(concat("con", option)).find("mc2")) {
      return screen.child(concat("mc", option));
    }
  }
}

const Tour windows("engine-windows", [](Visit& visit) {
  Driver& driver = visit.driver;
  const auto shot = [&](const std::string& name) {
    driver.wait(settling);
    visit.shot(name);
  };
  for (const auto& [name, level, stage] : {std::tuple{"card-new", 45, 4}, {"card-begun", 46, 1}}) {
    driver.login(level, stage);
    driver.tapWhenReady("Btn_task");
    shot(name);
  }
  driver.login(55, 4);
  driver.tapWhenReady("Btn_Checkpoint_55");
  shot("review");

  for (int stage = 1; stage <= 3; ++stage) {
    driver.play(99, stage);
    driver.wait(3000 * (stage % 3 + 1));
    for (int round = 1; round <= 5; ++round) {
      driver.tap(rightOption(driver));
      driver.wait(2000);
    }
    driver.wait(settling);
  }
  visit.shot("success");
  for (const auto& [screen, number] : {std::pair{"GameFailUI", 60},
                                       {"GameFailUI", 0},
                                       {"GameOverUI", 99},
                                       {"TeachingOverUI", 0},
                                       {"FreeCoursesUI", 0}}) {
    driver.open(screen, number);
    shot(concat(screen, number));
  }
  for (int page = 1; page < 13; ++page) {
    driver.tapWhenReady("x_btn");
  }
  shot("last-page");
  for (int page = 13; page > 6; --page) {
    driver.tapWhenReady("s_btn");
  }
  driver.tapWhenReady("btn6");
  driver.wait(6000);
  driver.tapWhenReady("next_btn");
  shot("watched");
});

const Tour practices("engine-practices", [](Visit& visit) {
  Driver& driver = visit.driver;
  for (const auto& [level, stage] : {std::pair{73, 1}, {79, 2}, {98, 3}}) {
    driver.play(level, stage);
    driver.wait(600);
    visit.shot(concat(stage, "-asking"));
    // The first option is right sooner or later, and wrong too.
    for (std::set<std::string> seen; seen.size() < 2; driver.play(level, stage)) {
      driver.tapWhenReady("mc1");
      driver.wait(1000);
      if (const std::string label = driver.get<Clip>("effect").label(); seen.insert(label).second) {
        visit.shot(concat(stage, '-', label));
      }
    }
  }
});

const Tour pictureRounds("engine-rounds", 99, 101, [](Visit& visit, int level) {
  visit.driver.login();
  for (int round = 0; round < 15; ++round) {
    if (round % 5 == 0) {
      visit.driver.play(level, round / 5 + 1);
    }
    visit.driver.wait(600);
    visit.shot(concat(round + 1));
    visit.driver.tap(rightOption(visit.driver));
    visit.driver.wait(1400);
  }
});

}  // namespace
}  // namespace gallery
