/*
 * Plays through the reward album, the new-reward popup, the rankings and some small modules by
 * tapping, then reads back texts, pictures and visibility. Server behaviour is steered from the
 * tests: a function assigned to tamper watches or replaces answers, and fail makes matching loads
 * break. Either must be set before the screen that sends the request is opened. SmallModules
 * builds on the same helpers but launches its popups directly and counts their closing events.
 */
#include "app/com/data/CmdRequset_Math.h"
#include "app/module_Math/Keyboard_ui.h"
#include "app/module_Math/others_ui/Box_ui.h"
#include "app/module_Math/others_ui/RankList_ui.h"
#include "facts/com/data/MathData/MathLevel.h"
#include "platform/ui/Controls.h"
#include "platform/ui/List.h"
#include "support/Answering.h"
#include "support/Journey.h"

namespace app::module_Math {
namespace {

using testing::ElementsAre;
using Texts = std::vector<std::string>;

class Rewards : public support::Journey {
 protected:
  Texts texts(std::string_view name) {
    Texts found;
    for (DisplayObject* object : findAll(name)) {
      found.push_back(object->as<TextField>()->text());
    }
    return found;
  }

  /// For each card: "P" unlocked with its picture, "u" unlocked without, "l" locked.
  std::string cards() {
    std::string states;
    auto& list = get<ui::List>("List_Card");
    for (int index = 0; index < list.itemCount(); ++index) {
      ui::Widget& card = *list.itemAt(index);
      const bool hasPicture = card.child<ui::Image>("GiftPic").picture() != nullptr;
      // The index is the card's page times 2, plus 1 if it has a picture: page 1 without one gives
      // 2, the u. A question mark stands for a locked card that shows a picture, which no
      // expectation allows.
      states += "l?uP"[card.controller("c1").page() * 2 + hasPicture];
    }
    return states;
  }
};

TEST_F(Rewards, AlbumUnlocksPassedLevelsAndFetchesAhead) {
  // The page numbers below rest on this count: 101 cards at 8 a page fill 12 pages and leave 5 for
  // the 13th.
  EXPECT_EQ(std::set(MathLevel::RewardData1.begin(), MathLevel::RewardData1.end()).size(), 101U);
  // A multiset, so that a picture fetched twice would raise the count.
  std::multiset<int> fetched;
  tamper = [&](const Request& request, Response&) {
    if (contains(request.address, "/gif1/")) {
      // The last part of the address looks like 101.png; std::stoi reads the digits and stops at
      // the dot.
      fetched.insert(std::stoi(split(request.address, '/').back()));
    }
    return 0;
  };
  login(4, 4);
  tap("Btn_achieve");
  EXPECT_EQ(cards(), "PPPPllll");
  EXPECT_EQ(text("Textpagination"), "1/13");
  EXPECT_FALSE(sees("AchieveUI/Btn_Last"));
  EXPECT_EQ(fetched.size(), 8U);
  tap("AchieveUI/Btn_Next");
  EXPECT_EQ(cards(), "llllllll") << "a reused card forgets its picture";
  // Showing page two brings the count to four pages of 8, so cards are fetched before their page
  // is turned to.
  EXPECT_EQ(fetched.size(), 32U);
  EXPECT_EQ(*fetched.rbegin(), 32);
  tap("AchieveUI/Btn_Close");
  EXPECT_TRUE(reach(get("Btn_task")));

  login(101, 4);
  tap("Btn_achieve");
  fail("/gif1/101.png");
  while (sees("AchieveUI/Btn_Next")) {
    tap("AchieveUI/Btn_Next");
  }
  EXPECT_EQ(text("Textpagination"), "13/13");
  EXPECT_EQ(cards(), "PPPPu");
  EXPECT_EQ(text("item4/TextCardName"), MathLevel::RewardData1[100]);
  fail("");
  // Leaving the last page and coming back must ask again for the picture that failed, turning u
  // into P.
  tap("AchieveUI/Btn_Last");
  tap("AchieveUI/Btn_Next");
  EXPECT_EQ(cards(), "PPPPP");
}

TEST_F(Rewards, NewRewardShowsItsPictureAndClosesAtAnyTap) {
  for (const char* place : {"LoadImg", "Btn_Close"}) {
    open("RewardsUI", 7);
    EXPECT_TRUE(get<ui::Image>("LoadImg").picture());
    tap(place);
    EXPECT_FALSE(sees("RewardsUI"));
  }
}

TEST_F(Rewards, OwnRanksLeadToTheRankingOfAPracticeAndOnToTheMenu) {
  login(6, 2);
  open("RankAllingUI", 6);
  EXPECT_THAT(texts("TextRanking"), ElementsAre("暂无名次", "第1名", "暂无名次"));
  // Opens the ranking of the second practice, the only one with a rank above, so exactly one time
  // is listed.
  tap("Btn_AllRanking2");
  EXPECT_FALSE(sees("RankAllingUI"));
  EXPECT_THAT(texts("TextTime"), ElementsAre("30"));
  tap("Btn_Close");
  EXPECT_TRUE(reach(get("Btn_task")));
}

TEST_F(Rewards, RankingIsSortedByTimeAndPaged) {
  login(1, 1);
  Json entries = Json::array();
  // Times arrive in milliseconds, as text or as numbers, and are shown in seconds. They must be
  // sorted by value: as text, 9000 would come after 10000.
  for (const Json& time : {Json("10000"), Json(12'345), Json("9000")}) {
    entries.push_back({{"Name", "乐乐"}, {"UseTime", time}, {"FinishTime", "2025-06-02T09:00:00"}});
  }
  // Seven more entries make ten, which exactly fill one page, so neither paging button may show.
  // They have no finish time, which must not upset the list.
  entries.insert(entries.end(), 7, Json{{"Name", "朵朵"}, {"UseTime", 11'000}});
  tamper = support::answering("RankingList", entries);
  open("RankingUI");
  EXPECT_EQ(texts("TextTime"),
            (Texts{"9", "10", "11", "11", "11", "11", "11", "11", "11", "12.345"}));
  EXPECT_EQ(text("item0/TextFinish"), "2025-06-02 09:00:00");
  EXPECT_FALSE(sees("Btn_Next") || sees("Btn_Last"));

  // The eleventh entry is the fastest, so it takes first place and pushes the slowest, 12.345,
  // alone onto page two.
  entries.push_back({{"Name", "豆豆"}, {"UseTime", 1}});
  tamper = support::answering("RankingList", entries);
  open("RankingUI");
  tap("Btn_Next");
  EXPECT_THAT(texts("TextId"), ElementsAre("11"));
  EXPECT_THAT(texts("TextName"), ElementsAre("乐乐"));
  EXPECT_FALSE(sees("Btn_Next"));
  tap("Btn_Last");
  EXPECT_EQ(text("item0/TextName"), "豆豆");
}

TEST_F(Rewards, UnusableRankingsGiveAMessageAndNoRows) {
  login(1, 1);
  // A list as expected, but with a negative time and with text under Rows.
  const Json wrongRows = Json::array({{{"UseTime", -1}, {"Rows", "first"}}});
  for (const auto& [screen, call, row, close] :
       {std::array{"RankingUI", "RankingList", "TextId", "Btn_Close"},
        {"RankAllingUI", "GetMyRanking", "TextRanking", "Btn_Close"},
        {"RankList_ui", "examPaihan", "user", "close_btn"}}) {
    for (const Json& data : {Json(), Json("text"), Json::object(), wrongRows}) {
      SCOPED_TRACE(screen + writeJson(data));
      tamper = support::answering(call, data);
      open(screen);
      // The tap needs the message to be there, and dismissing it must leave the close button
      // within reach.
      tap("poptip/Btn_No");
      EXPECT_FALSE(sees(row) || sees("Btn_Next") || sees("x_btn") || sees("s_btn"));
      EXPECT_TRUE(reach(get(close)));
    }
  }
}

class SmallModules : public Rewards, public Owner {
 protected:
  template <class Popup, class... Arguments>
  void openPopup(Arguments... arguments) {
    // Listens in the same act as the launch, so that an end reported by a popup that fails to load
    // is counted too.
    act([&] { launch<Popup>(arguments...)->on(Popup::BTN_CLOSE, *this, [this] { ++closed; }); });
  }
  int closed = 0;
};

TEST_F(SmallModules, KeypadTypesIntoItsOwnersField) {
  resize({1920, 1080});
  Movie& owner = showMovie("lib/samples/counting");
  int ownerClicks = 0;
  int updates = 0;
  Ptr<Keyboard_ui> keypad;
  act([&] {
    keypad = launch<Keyboard_ui>();
    owner.on(events::click, *this, [&] { ++ownerClicks; });
    keypad->on(Keyboard_ui::CURSOR_UPDATE, *this, [&] { ++updates; });
    keypad->on(com::event::UIEvent::MODULE_INTO_STAGE, *this, [&] {
      // Unsubscribes before adding the keypad to the owner, so that entering the stage there can't
      // run this handler again.
      keypad->off(com::event::UIEvent::MODULE_INTO_STAGE, *this);
      owner.addChild(keypad->ui());
    });
  });
  wait(600);
  EXPECT_EQ(keypad->ui()->scaleX(), 1);
  tap("one_jpbtn");
  EXPECT_EQ(updates, 0) << "it has no field yet";

  // The test and the keypad share the field, so it can be read here after each key.
  const auto field = keypad->currentText = std::make_shared<TextField>();
  const auto press = [&](const std::string& words) {
    for (const std::string& word : split(words, ' ')) {
      tap(word + "_jpbtn");
    }
    return field->text();
  };
  // Deleting from an empty field changes nothing, and the fourth character is refused because the
  // field holds three until maxCharacters is raised.
  EXPECT_EQ(press("delete point zero d four"), ".0D");
  EXPECT_EQ(press("delete"), ".0");
  // Five keys and one more delete make six: keys that leave the text unchanged report an update as
  // well.
  EXPECT_EQ(updates, 6);
  tap("tray");
  EXPECT_EQ(updates, 6);
  keypad->maxCharacters = 13;
  field->setText("");
  // Fourteen keys for a limit of 13, so the final d is dropped.
  EXPECT_EQ(press("one two three four five six seven eight nine a b c zero d"), "123456789ABC0");
  // The keypad sits inside the owner, yet its taps must not reach the owner's click listener.
  EXPECT_EQ(ownerClicks, 0);

  act([&] { keypad->exit(); });
  act([&] { launch<Keyboard_ui>()->exit(); });
  wait(600);
  EXPECT_FALSE(sees("one_jpbtn")) << "also not one that was left while it loaded";
}

TEST_F(SmallModules, ExamRankingPagesThroughTheServersList) {
  for (int child = 0; child < 21; ++child) {
    // A fresh login for each time, so the list gets 21 entries.
    login();
    call(CmdRequset_Math::sendExamTime(1, 12'000 + child * 1'399));
  }
  closeAll();
  openPopup<others_ui::RankList_ui>(1, others_ui::RankList_ui::TYPE_EXAM);
  const auto turn = [&](const char* button) {
    tapWhenReady(button);
    // Sums up a page in one string: page label, number of rows, first time, then an arrow for each
    // direction that is offered.
    return concat(text("mc_mc/page"), ':', texts("time").size(), ':', text("p0_mc/time"),
                  sees("s_btn") ? "<" : "", sees("x_btn") ? ">" : "");
  };
  // Page two starts with child 10: 12000 + 10 * 1399 = 25990 ms. It is cut to 25.9, not rounded to
  // 26; likewise 39980 gives 39.9 on the last page.
  EXPECT_EQ(turn("x_btn"), "第 2 页:10:25.9<>");
  EXPECT_EQ(turn("x_btn"), "第 3 页:1:39.9<");
  EXPECT_EQ(turn("s_btn"), "第 2 页:10:25.9<>");
  EXPECT_EQ(turn("s_btn"), "第 1 页:10:12>");
  tapWhenReady("close_btn");
  EXPECT_EQ(closed, 1);
  EXPECT_FALSE(sees("close_btn"));
}

TEST_F(SmallModules, PopupReportsItsEndEvenWhenItCannotLoad) {
  login(1, 1);
  openPopup<others_ui::Box_ui>("你好");
  EXPECT_EQ(text("txt"), "你好");
  tap("close_btn");
  EXPECT_EQ(closed, 1);

  fail("others_ui/box");
  openPopup<others_ui::Box_ui>("你好");
  // The popup that could not load must still send its closing event, or whoever opened it would
  // wait for an end that doesn't come.
  EXPECT_EQ(closed, 2);
  EXPECT_TRUE(sees("poptip"));
  EXPECT_EQ(problems().size(), 1U);
}

}  // namespace
}  // namespace app::module_Math
