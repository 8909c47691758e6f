// The arithmetic drills: every screen and panel.
#include "gallery/Gallery.h"

namespace gallery {
namespace {

// Taps the combo's own button first, since the tap on an item needs the list that this opens.
// Items are named by number, so choose(driver, "combox1", 3) taps "combox1/bBtn" and then
// "combox1/mSubHolder/item3/beijing".
void choose(Driver& driver, const std::string& combo, int item) {
  driver.tap(combo + "/bBtn");
  driver.tap(concat(combo, "/mSubHolder/item", item, "/beijing"));
}

const Tour room("drills-room", [](Visit& visit) {
  Driver& driver = visit.driver;
  driver.open("OperationModuleUI");
  visit.shot("hub");
  driver.tap("liangongfang_btn");
  visit.shot("grades");
  for (int grade = 1; grade <= 5; ++grade) {
    driver.tap(concat("grade", grade, "_btn"));
    visit.shot(concat("grade", grade));
    // Only a grade that shows "page" gets a second picture, so grade 3 yields "grade3" and perhaps
    // "grade3-2".
    if (driver.sees("page")) {
      driver.tap("pageNext_btn");
      visit.shot(concat("grade", grade, "-2"));
    }
    // Goes back to the hub before the next pass, which looks for another grade's button there.
    driver.tap("return_btn");
  }
});

const Tour worksheet("drills-sheet", [](Visit& visit) {
  Driver& driver = visit.driver;
  driver.open("SuanSuUI", 30);
  driver.tap("answerBox3");
  driver.tap("seven_jpbtn");
  visit.shot("remainders");
  driver.open("ZhiNengChuTiUI");
  visit.shot("generator");
  choose(driver, "combox1", 3);
  choose(driver, "combox2", 3);
  for (const char* box : {"operator_1_4", "operator_2_4", "operator_3_4", "brackets_0_1"}) {
    driver.tap(box);
  }
  // Opens the list without choosing from it, so that the picture shows it hanging open over the
  // choices made above.
  driver.tap("combox1/bBtn");
  visit.shot("generator-list");
  driver.tap("play_btn");
  driver.tap("answerBox2");
  // Enters 88888, one key at a time, before the sheet is handed in and shot as "marked".
  for (int digit = 0; digit < 5; ++digit) {
    driver.tap("eight_jpbtn");
  }
  driver.tap("ok_btn");
  visit.shot("marked");
  driver.tap("print_btn");
  visit.shot("print");
});

const Tour columns("drills-columns", [](Visit& visit) {
  Driver& driver = visit.driver;
  driver.open("ShuShiUI");
  visit.shot("options");
  driver.tap("jiaNum/bBtn");
  visit.shot("list");
  // Each pair holds the name of a kind's button and the item to choose in "maxNum". For {"jian",
  // 2} the tour chooses item2 there, item6 in "jiaNum", and then taps "jian_btn".
  for (const auto& [kind, range] :
       {std::pair{"jia", 0}, {"lianjia", 4}, {"jian", 2}, {"cheng", 4}, {"chu", 3}}) {
    // Every pass starts again from the options, because the pass before it ended on a sheet.
    driver.open("ShuShiUI");
    choose(driver, "maxNum", range);
    choose(driver, "jiaNum", 6);
    driver.tap(concat(kind, "_btn"));
    driver.tap("box0_1");
    driver.type("8");
    visit.shot(kind);
  }
  // The sheet of the last kind, "chu", is still open with its typed 8, so that is the one handed
  // in here.
  driver.tap("ok_btn");
  driver.wait(500);
  visit.shot("wrong");
});

const Tour spoken("drills-spoken", [](Visit& visit) {
  Driver& driver = visit.driver;
  driver.open("YuYinKouSuanUI");
  visit.shot("types");
  driver.tap("pageNext_btn");
  visit.shot("types-2");
  driver.tap("btn10");
  driver.tap("input9");
  // The second tap on the same key makes the entry two digits long.
  driver.tap("input9");
  visit.shot("question");
  driver.tap("sure_btn");
  driver.wait(1000);
  visit.shot("wrong");
  driver.tapWhenReady("over_btn");
  visit.shot("result");
});

const Tour tables("drills-tables", [](Visit& visit) {
  Driver& driver = visit.driver;
  driver.open("KouJueUI");
  visit.shot("choice");
  // The names are copied into std::string so that + joins text and != compares it; on plain char
  // pointers neither would.
  for (const std::string table : {"jia", "jian", "cheng", "chu"}) {
    driver.tap(table + "_btn");
    // The table "jia" is shot as it opens; the other three are first set going with "zd_btn" and
    // given eight seconds.
    if (table != "jia") {
      driver.tap("zd_btn");
      driver.wait(8000);
    }
    visit.shot(table);
    driver.tap("exit_btn");
  }
});

}  // namespace
}  // namespace gallery
