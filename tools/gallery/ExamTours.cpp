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
  // Fills just the first blank, so that handing in at once gives the picture of a failed paper.
  // The list of blanks must not be empty.
  player.fill(*player.paper.blanks[0].field, "7");
  visit.shot("typing");
  player.handIn();
  visit.shot("fail");
  driver.tapWhenReady("closed_btn");
  driver.tapWhenReady("answer_btn");
  visit.shot("key");
  driver.tapWhenReady("close_btn");
  driver.tapWhenReady("again_btn");
  // The same player serves the second attempt: "again_btn" has to be tapped first, and then every
  // question is answered for the "pass" picture.
  player.answerAll();
  player.handIn();
  driver.wait(600);
  visit.shot("pass");
  driver.tapWhenReady("closed_btn");
  visit.shot("marked");
  driver.tapWhenReady("rankList_btn");
  driver.waitFor("p0_mc");
  driver.wait(600);
  visit.shot("ranking");
  driver.tapWhenReady("close_btn");
});

// Each of the four kinds of question on one paper in ten.
const Tour papers("exam-papers", [](Visit& visit) {
  // Takes papers 1, 11, 21 and so on up to 101, which makes eleven papers and 44 pictures.
  for (int number = 1; number <= 101; number += 10) {
    ExamPlayer player(visit.driver, number);
    const auto& paper = player.paper;
    // Names the first and the last field, so that the scrolling goes by the whole group and not by
    // one blank.
    player.scrollTo(*paper.blanks.front().field, *paper.blanks.back().field);
    visit.shot(concat(number, "-fill"));
    player.scrollTo(*paper.links[0].rows.front().left, *paper.links[0].rows.back().left);
    visit.shot(concat(number, "-connect"));
    // Reaches from the first choice to the second, so a paper needs at least two choices here.
    player.scrollTo(*paper.choices[0].mark, *paper.choices[1].options[0]);
    visit.shot(concat(number, "-choose"));
    player.scrollTo(*paper.boxes[0].objects[0].clip, *paper.boxes[0].box);
    visit.shot(concat(number, "-drag"));
  }
});

}  // namespace
}  // namespace gallery
