// The menu with its map, the rewards and rankings, the keypad and the small popups.
#include "facts/module_Math/MapPages.h"
#include "gallery/Gallery.h"

namespace gallery {
namespace {

using app::module_Math::mapPages;

const Tour map("menu-map", [](Visit& visit) {
  for (const auto& [first, last] : mapPages) {
    // Logs in six past the first number of each map page: a page that starts at 1 is shot with 7.
    visit.driver.login(first + 6, 2);
    visit.shot(concat(first));
  }
});

const Tour shapes("menu-shapes", [](Visit& visit) {
  for (const Size size : {Size{1280, 720}, {1920, 1080}, {1024, 768}, {2160, 1080}}) {
    visit.driver.resize(size);
    // The 720-high screen is shot with 7, the three other shapes with 57.
    visit.driver.login(size.height == 720 ? 7 : 57, 4);
    visit.shot(concat(size.width, 'x', size.height));
  }
});

const Tour moments("menu-moments", [](Visit& visit) {
  Driver& driver = visit.driver;
  driver.login();
  visit.shot("welcome");
  driver.login(101, 4);
  driver.tap("Btn_task");
  visit.shot("all-done");
  // The failure is arranged before the menu is opened again, so that the menu meets it.
  driver.fail("GetGamesStatus");
  driver.open("menuUI");
  driver.tap("Btn_No");
  visit.shot("no-status");
});

const Tour album("rewards-album", [](Visit& visit) {
  visit.driver.login(98, 4);
  visit.driver.tap("Btn_achieve");
  // The loop has no count of its own: it ends when the button for the next page is gone. The
  // picture comes before that test, so the last page is shot too.
  for (int page = 1;; ++page) {
    visit.shot(concat(page));
    if (!visit.driver.sees("AchieveUI/Btn_Next")) {
      break;
    }
    visit.driver.tap("AchieveUI/Btn_Next");
  }
});

/// Fills the rankings with more children than a new server knows.
Millis crowdRankings(const Request& request, Response& response) {
  constexpr const char* names[] = {"乐乐", "小雨点", "欧阳朵朵", "游客100238"};
  Json rows = Json::array();
  // The address decides the form of the answer: exam rankings get 10 rows with their own field
  // names, the others 23.
  const bool isExam = contains(request.address, "examPaihan");
  for (int index = 0; index < (isExam ? 10 : 23); ++index) {
    // Times rise with the index, so the rows are already in order: the first is 9000, the second
    // 10345.
    const int time = 9'000 + index * 1'345;
    // The four names repeat, so row 4 has the same name as row 0.
    const char* name = names[index % std::size(names)];
    rows.push_back(isExam ? Json{{"Userbabyname", name}, {"Time", time}, {"Playtime", "2024-06-01"}}
                          : Json{{"Name", name},
                                 {"UseTime", time},
                                 {"Rows", 1 + index * 64},
                                 {"FinishTime", "2024-06-01T18:30:05"}});
  }
  // Only ranking requests get the made-up rows; any other response is left as it came.
  if (isExam || (contains(request.address, "/api/") && contains(request.address, "Ranking"))) {
    // An exam ranking wraps its rows in an object with a page count, while the others send the
    // bare array.
    response.body =
        writeJson({{"Code", 0}, {"Data", isExam ? Json{{"PageNum", 3}, {"Toplist", rows}} : rows}});
  }
  return 0;
}

const Tour windows("rewards-windows", [](Visit& visit) {
  Driver& driver = visit.driver;
  driver.login(3, 4);
  driver.open("RankingUI", 9);
  visit.shot("RankingUI-empty");
  // Set only after the "RankingUI-empty" picture, which would otherwise show the made-up children.
  // From here on each window that asks for rankings gets them.
  driver.tamper = crowdRankings;
  for (const char* screen :
       {"RewardsUI", "RankAllingUI", "RankingUI", "RankList_ui", "Box_ui", "Keyboard_ui"}) {
    driver.open(screen, 3);
    driver.wait(600);
    visit.shot(screen);
  }
});

}  // namespace
}  // namespace gallery
