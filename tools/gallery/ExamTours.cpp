// The exam screens, and one paper in ten.
#include "drive/ExamPlayer.h"
#include "gallery/Gallery.h"

namespace gallery {
namespace {

const Tour screens("exam-screens", [](Visit& visit) {
  Driver& driver = visit.driver;
  driver.login(4, 1);
  driver.open("ExamModuleUI");
  visit.shot("list");
  ExamPlayer player(driver, 2);
  player.fill(*player.paper.blanks[0].field, "7");
  visit.shot("typing");
  player.handIn();
  visit.shot("fail");
  driver.tapWhenReady("closed_btn");
  driver.tapWhenReady("answer_btn");
  visit.shot("key");
  driver.tapWhenReady("close_btn");
  driver.tapWhenReady("again_btn");
  player.answerAll();
  player.handIn();
  driver.wait(600);
  visit.shot("pass");
  driver.tapWhenReady("closed_btn");
  visit.shot("marked");
});

const Tour papers("exam-papers", [](Visit& visit) {
  for (int number = 1; number <= 101; number += 10) {
    ExamPlayer player(visit.driver, number);
    player.scrollTo(*player.paper.choices[0].options[0]);
    visit.shot(concat(number));
  }
});

}  // namespace
}  // namespace gallery
