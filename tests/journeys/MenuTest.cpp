/*
 * Checks the menu with its map of 101 levels: the position it derives from the server's status,
 * its pages, its windows and the photo it shows. Tests set the status through login() or replace
 * the server's answer through tamper, open "menuUI" and compare the screen with GlobalConfig_Math.
 * Two positions matter there: currentGameLevel and currentSmallLevel say where the child stands,
 * ClickLevel and ClickSmallLevel what was chosen last. The photo tests put an album of their own
 * into the runtime's device, and the last test visits the entries in turn and checks that nothing
 * stays open.
 */
#include "app/com/conf/GlobalConfig.h"
#include "app/com/conf/GlobalConfig_Math.h"
#include "app/com/utils/AlbumPicker.h"
#include "platform/ui/List.h"
#include "support/Answering.h"
#include "support/Journey.h"
#include "support/StandInDevice.h"

namespace app {
namespace {

using testing::Contains;

class Menu : public support::Journey {
 protected:
  ui::List& map() { return get<ui::List>("List_Map"); }
  // The list counts its items from zero, the pages from one.
  int page() { return map().firstItemInView() + 1; }

  /// A letter for each level, as the map shows it: passed, current or locked.
  std::string levels() {
    std::string states;
    for (int level = 1; level <= 101; ++level) {
      auto& button = get<ui::Button>(concat("Btn_Checkpoint_", level));
      const int look = button.controller("c1").page();
      // Looks 0, 1 and 2 become p, c and l. A locked button that can be pressed, or an open one
      // that cannot, becomes '?', which matches no expected text.
      states += button.isEnabled() == (look != 2) ? "pcl"[look] : '?';
    }
    return states;
  }
};

TEST_F(Menu, ShowsThePositionThatFollowsEachStatus) {
  struct Case {
    // finished is the last stage the server knows of, next the one the menu must offer; page and
    // passed are what the map and the schedule show.
    GameStatus finished, next;
    int page, passed;
  };
  // Stage 4 closes a level: {13, 4} leads to {14, -1} with 13 passed, while {12, 2} leads to {12,
  // 3} with only 11 passed. After {101, 4} there is nothing further, so the position stays.
  for (const auto& [finished, next, firstPage, passed] : {Case{{0, 0}, {1, -1}, 1, 0},
                                                          {{1, -1}, {1, 0}, 1, 0},
                                                          {{12, 2}, {12, 3}, 1, 11},
                                                          {{13, 4}, {14, -1}, 1, 13},
                                                          {{28, 1}, {28, 2}, 2, 27},
                                                          {{46, 0}, {46, 1}, 4, 45},
                                                          {{101, 3}, {101, 4}, 6, 100},
                                                          {{101, 4}, {101, 4}, 6, 101}}) {
    SCOPED_TRACE(concat(finished.GameLevel, ' ', finished.SmallLevel));
    login(finished.GameLevel, finished.SmallLevel);
    const GlobalConfigMathState& math = GlobalConfig_Math();
    EXPECT_EQ(std::tie(math.currentGameLevel, math.currentSmallLevel),
              std::tie(next.GameLevel, next.SmallLevel));
    EXPECT_EQ(std::tie(math.ClickLevel, math.ClickSmallLevel),
              std::tie(next.GameLevel, next.SmallLevel));
    EXPECT_EQ(math.Gameover, passed == 101);
    EXPECT_EQ(page(), firstPage);
    EXPECT_EQ(text("TextSchedule"), concat(passed, "/101"));
    // For next {12, 3} this is 11 times p, one c and 89 times l. Level 101 still shows as current
    // when everything is passed.
    EXPECT_EQ(levels(),
              std::string(next.GameLevel - 1, 'p') + 'c' + std::string(101 - next.GameLevel, 'l'));
    EXPECT_EQ(sees("Com_0"), finished.GameLevel == 0);
    EXPECT_FALSE(sees("Btn_Examination"));
  }

  tap("Btn_task");
  EXPECT_EQ(text("TaskOverUI/Text"), "小朋友，恭喜你完成了全部关卡！");
  EXPECT_TRUE(get<ui::Image>("Price_Img").picture());
  tap("Btn_Close");
  EXPECT_FALSE(sees("TaskOverUI"));
}

TEST_F(Menu, WelcomesOnlyAChildWithoutAnyStatus) {
  login();
  wait(100);
  EXPECT_THAT(heard(), Contains(testing::EndsWith("Titel.mp3")));
  // The welcome covers the park button but leaves the task button free, so the child can start at
  // once.
  EXPECT_FALSE(reach(get("Btn_Park")));
  EXPECT_TRUE(reach(get("Btn_task")));
  tap("Com_0");
  EXPECT_FALSE(sees("Com_0") || sees("Com_1") || sees("Com_2"));

  // Level 0 with stage 2 is a status already, so the welcome must not come back, although the
  // position is still the start of level 1.
  tamper = support::answering("GetGamesStatus2", {{"GameLevel", 0}, {"SmallLevel", 2}});
  open("menuUI");
  wait(100);
  EXPECT_FALSE(sees("Com_0"));
  EXPECT_THAT(heard(), testing::IsEmpty());
  EXPECT_EQ(GlobalConfig_Math().currentSmallLevel, -1);
}

TEST_F(Menu, TurnsPagesByButtonAndBySwipe) {
  resize({1920, 1080});
  login(5, 1);
  for (int next = 2; next <= 6; ++next) {
    tap(concat("ThroughtestingUI", next - 1, "/Btn_Next"));
    wait(500);
    EXPECT_EQ(page(), next);
  }
  EXPECT_FALSE(sees("ThroughtestingUI6/Btn_Next") || sees("ThroughtestingUI1/Btn_Last"));
  const auto swipe = [&](Point from, double by) {
    drag(from, from + Point{by, 0});
    wait(500);
    return page();
  };
  // A swipe to the left on the last page has nowhere to go and stays on 6; the one to the right
  // goes back to 5.
  EXPECT_EQ(swipe({1200, 500}, -600), 6);
  EXPECT_EQ(swipe({600, 500}, 600), 5);
  tap("ThroughtestingUI5/Btn_Last");
  wait(500);
  EXPECT_EQ(page(), 4);

  open("menuUI");
  // Starts the swipe on a level's button, which must turn the page without counting as a press.
  EXPECT_EQ(swipe(get("Btn_Checkpoint_4").stageBounds().centre(), -600), 2);
  EXPECT_EQ(GlobalConfig_Math().ClickLevel, 5) << "a swipe chooses no level";
}

TEST_F(Menu, AsksAgainWhenItHasNoStatusOfItsOwn) {
  login(20, 1);
  // None of these is a position: an empty object, a list, a text, a level above 101, a stage above
  // 4 and a level that is not whole.
  const Json unusable[] = {Json::object(),
                           Json::array(),
                           "",
                           {{"GameLevel", 102}, {"SmallLevel", 1}},
                           {{"GameLevel", 3}, {"SmallLevel", 5}},
                           {{"GameLevel", 2.5}, {"SmallLevel", 1}}};
  GlobalConfig_Math().currentGameLevel = 3;  // As a review leaves it.
  for (const Json& data : unusable) {
    tamper = support::answering("GetGamesStatus2", data);
    open("menuUI");
    tap("poptip/Btn_No");
    // Without a status the menu asks whether to try again. After No the map stays empty and shows
    // no guessed position.
    EXPECT_EQ(map().itemCount(), 0) << data;
  }
  tamper = {};
  fail("GetGamesStatus2");
  tap("Btn_task");
  tap("poptip/Btn_No");
  // A failed request leaves the old position alone; only a good reply replaces the 3 with 20.
  EXPECT_EQ(GlobalConfig_Math().currentGameLevel, 3);

  fail("");
  tap("Btn_task");
  EXPECT_EQ(GlobalConfig_Math().currentGameLevel, 20);
  EXPECT_EQ(page(), 2);
  EXPECT_TRUE(reach(get("Btn_task"))) << "nothing has opened above the menu";

  // Missing, empty or negative progress costs only the count, which shows as "-". The status is
  // known, so the map still opens on page 2.
  for (const Json& data : {Json(), Json::array(), Json::array({{{"HavePassed", -1}}})}) {
    tamper = support::answering("GetGamesProgress", data);
    open("menuUI");
    tap("poptip/Btn_No");
    EXPECT_EQ(text("TextSchedule"), "-/101") << data;
    EXPECT_EQ(page(), 2);
  }
}

TEST_F(Menu, LeadsBackToTheStartScreenWhoseSavedLoginLeadsToTheMenu) {
  login(30, 1);
  tap("Btn_Load");
  tap("LoadApk/Btn_Close");
  sent();
  tap("Btn_Back");
  waitFor("List_Map");
  EXPECT_THAT(sent(), Contains(testing::Field(&drive::SentRequest::path, "/api/Account/Login")));
  // One map means that the old menu was taken down before the new one came up.
  EXPECT_EQ(findAll("List_Map").size(), 1U);
  EXPECT_EQ(page(), 3);
}

TEST_F(Menu, OpensTheCardOfTheCurrentLevelAndTheReviewOfAPassedOne) {
  // Reads ClickLevel while the window is open. Closing it by its own path also proves that the
  // right window came up, as another would have no such button.
  const auto opens = [&](const std::string& button, const std::string& window) {
    tap(button);
    const int level = GlobalConfig_Math().ClickLevel;
    tap(window + "/Btn_Close");
    return level;
  };
  login(101, 3);
  EXPECT_EQ(opens("Btn_Checkpoint_101", "TaskMathUI"), 101);
  EXPECT_EQ(opens("Btn_Checkpoint_90", "ExerciseUI"), 90);
  // Looking at level 90 has moved ClickLevel, so the task button must first set it back to the
  // current level.
  EXPECT_EQ(opens("Btn_task", "TaskMathUI"), 101) << "not the level that was only looked at";
  login(101, 4);
  // Once its last stage is done, level 101 opens as a review and no longer as a task.
  EXPECT_EQ(opens("Btn_Checkpoint_101", "ExerciseUI"), 101);
}

TEST_F(Menu, ShowsTheChildsOwnPhoto) {
  login(1, 1);
  const auto avatar = [&] { return get<ui::Image>("HeadSculpture").picture(); };
  EXPECT_TRUE(avatar());
  // The default face is not a Picture, but one loaded from an address is, so the cast tells the
  // two apart.
  EXPECT_FALSE(std::dynamic_pointer_cast<const Picture>(avatar()));
  GlobalConfig().faceBig = serverAddress() + "/lib/qb/qblib/1.png";
  open("menuUI");
  EXPECT_TRUE(std::dynamic_pointer_cast<const Picture>(avatar()));
}

/// Refuses until it has been given permission, and takes a second to read the file.
struct GuardedAlbum : Album {
  bool canBrowse() const override { return true; }
  bool hasPermission() const override { return isAllowed; }
  void requestPermission(Tie owner, std::function<void(bool)> answer) override {
    isAllowed = true;
    Loop::current().post(std::move(owner), std::bind_front(std::move(answer), true));
  }
  bool browse(Tie owner, std::function<void(const Choice&)> chosen) override {
    const Choice choice{true, [this](Tie reader, std::function<void(std::optional<Bytes>)> read) {
                          // The file is bound by value when the reading starts, so changing the
                          // album's file later does not touch a reading under way.
                          Loop::current().after(1000, reader, std::bind_front(read, file));
                        }};
    if (isAllowed) {
      Loop::current().post(std::move(owner), std::bind_front(std::move(chosen), choice));
    }
    // False tells the caller that no choice will come. Until permission has been given, chosen is
    // never called.
    return isAllowed;
  }

  bool isAllowed = false;
  // Empty stands for a file that could not be read.
  std::optional<Bytes> file;
};

TEST_F(Menu, PicksAndReducesAPhoto) {
  login(1, 1);
  // The plain Album cannot browse, so the menu has to say so instead of opening anything.
  runtime().device.album = std::make_unique<Album>();
  tap("head");
  EXPECT_EQ(text("poptip/content"), "该设备不支持访问系统相册功能");
  tap("Btn_No");

  auto& album = support::replace<GuardedAlbum>(runtime().device.album);
  for (const auto& unreadable : {std::optional<Bytes>(), std::optional<Bytes>("no picture")}) {
    album.file = unreadable;
    tap("head");
    wait(100);
    // After 100 ms the album's one-second reading is still under way, so the progress page must be
    // up. It has to be gone again after either failure: no file, or bytes that are no picture.
    EXPECT_EQ(text("Xinxi"), "正在载入相册图片");
    wait(1000);
    tap("poptip/Btn_No");
    EXPECT_FALSE(sees("ProgressPage"));
  }

  Scope screen;
  AlbumPicker picker(screen, "");
  // The longer side is limited to 1024 and the shape is kept: 1024 x 2000 shrinks by 0.512, and
  // 524.288 is cut to 524. A picture within the limit keeps its size.
  for (const auto& [size, reduced] : {std::pair<Size, Size>{{2048, 1536}, {1024, 768}},
                                      {{1024, 2000}, {524, 1024}},
                                      {{1000, 800}, {1000, 800}}}) {
    album.file = Picture::capture(DisplayObject(), size)->encodePng();
    Size picked;
    act([&] { picker.browsePhotos([&](const auto& photo) { picked = photo->bounds().size(); }); });
    // Outlasts the reading of 1000 ms, so the callback writes to picked while it still exists.
    wait(1100);
    EXPECT_EQ(picked, reduced);
  }
}

TEST_F(Menu, EveryEntryLeadsToItsScreenAndBack) {
  login(3, 1);
  auto& album = support::replace<GuardedAlbum>(runtime().device.album);
  // Permission is given beforehand, so the head button leads straight to the upload screen.
  album.isAllowed = true;
  album.file = Picture::capture(DisplayObject(), {400, 300})->encodePng();
  const auto baseline = stats().screens;
  const auto atMenu = [&] {
    // Being in sight is not enough: the task button must be reachable, so nothing lies over it,
    // and a single map rules out a second menu underneath.
    wait(600);
    return sees("Btn_task") && reach(get("Btn_task")) && findAll("List_Map").size() == 1;
  };
  struct Entry {
    const char* button;
    const char* screen;
    const char* way_back;
  };
  for (const auto& [button, screen, way_back] :
       {Entry{"Btn_task", "TaskMathUI", "TaskMathUI/Btn_Close"},
        {"Btn_Checkpoint_1", "ExerciseUI", "ExerciseUI/Btn_Close"},
        {"Brn_CountExercises", "operationModule", "operationModule/exit_btn"},
        {"Btn_Park", "gameModule", "gameModule/exit_btn"},
        {"Brn_LogicalExercises", "logicModule", "logicModule/exit_btn"},
        {"Btn_MyCourse", "freeCourses", "freeCourses/exit_btn"},
        {"Btn_StartGame", "titlesAnimation", "titlesAnimation/next_btn"},
        {"Btn_achieve", "AchieveUI", "AchieveUI/Btn_Close"},
        {"Btn_Load", "LoadApk", "LoadApk/Btn_Close"},
        {"Btn_Setting", "SettingView", "SettingView/Btn_Close"},
        {"head", "UploadHead", "UploadHead/Btn_back"}}) {
    SCOPED_TRACE(button);
    tapWhenReady(button);
    waitFor(screen, 20'000);
    tapWhenReady(way_back);
    EXPECT_TRUE(atMenu());
    EXPECT_FALSE(sees(screen));
  }
  EXPECT_FALSE(GlobalConfig_Math().ifCourse) << "the logic module has been left";
  // After the whole tour there must be as many screens as before it, so one that was only hidden
  // and not removed is found here.
  EXPECT_EQ(stats().screens, baseline);

  sent();
  tap("Btn_Back");
  waitFor("List_Map");
  EXPECT_THAT(sent(), Contains(testing::Field(&drive::SentRequest::path, "/api/Account/Login")))
      << "the start screen has logged in again";
  EXPECT_TRUE(atMenu());
}

}  // namespace
}  // namespace app
