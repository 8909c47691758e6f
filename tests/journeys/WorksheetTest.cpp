// The drill hub, the practice room, the custom generator and the worksheet that they open.
#include "app/module_Math/operationModule/QuestionSheet.h"
#include "facts/module_Math/Keypad.h"
#include "facts/module_Math/operationModule/liangongfang/RoomTopics.h"
#include "support/Formula.h"
#include "support/Journey.h"

namespace support {
namespace {

using namespace app::module_Math;
using namespace operationModule;
using testing::Contains;
using testing::EndsWith;
using testing::StartsWith;

// Drives the worksheet the way a child does: it reads a question off the screen, works it out with
// evaluate and presses keypad keys. The expected answer thus comes from the shown text, not from
// the sheet's own data. The helpers build on each other: solve calls enter, and enter calls
// bringIntoView before it taps.
class Worksheet : public Journey {
 protected:
  // Takes what follows the last space, so "(9)   17÷5" gives "17÷5". This holds as long as a
  // formula has no space of its own.
  std::string formula(int number) {
    const std::string question = text(concat("question", number));
    return question.substr(question.rfind(' ') + 1);
  }

  /// Turns the mouse wheel over the sheet until a finger reaches the box.
  void bringIntoView(const std::string& box) {
    // The box is measured again after each turn because the sheet has moved. A box whose top lies
    // above the view's top turns the wheel by 1, otherwise by -1. After 20 turns the loop ends
    // without an error.
    for (int turns = 0; turns < 20 && !reach(get(box)); ++turns) {
      const Rect view = get("sheetView").stageBounds();
      turnWheel(view.centre(), get(box).stageBounds().y < view.y ? 1 : -1);
    }
  }

  // The answer may hold only characters that keypad::keys has, since the entry found is used at
  // once. Its word and the suffix together name the key to tap.
  void enter(const std::string& box, const std::string& answer) {
    bringIntoView(box);
    tap(box);
    for (const char character : answer) {
      tap(concat(std::ranges::find(keypad::keys, character, &keypad::Key::character)->word,
                 keypad::suffix));
    }
  }

  // A question with a remainder box takes two entries: 17÷5 goes in as 3 and then 2. That branch
  // counts on the dividend and the divisor being the first two numbers of the formula.
  void solve(int number) {
    const Evaluation worked = evaluate(formula(number));
    if (sees(concat("remainderBox", number))) {
      enter(concat("answerBox", number), concat(worked.value.whole()));
      enter(concat("remainderBox", number),
            concat(worked.numbers[0].whole() % worked.numbers[1].whole()));
    } else {
      enter(concat("answerBox", number), worked.value.text());
    }
  }

  /// Looks through the room's panels and pages, as a child would.
  void openTopic(int number) {
    open("LianGongFangUI");
    for (int grade = 1; grade <= 5; ++grade) {
      tap(concat("grade", grade, "_btn"));
      // The page is turned after a miss on either page, and return_btn then leads back to the
      // choice of grades for the next round.
      for (int page = 1; page <= 2; ++page) {
        if (sees(concat("btn", number))) {
          return tap(concat("btn", number));
        }
        tap("pageNext_btn");
      }
      tap("return_btn");
    }
    // FAIL ends this helper alone; the test that called it goes on to its next step.
    FAIL() << "no button for topic " << number;
  }

  // Opens the print page to read the title and closes it again, so the caller can go on with the
  // same sheet.
  std::string printedTitle() {
    tap("print_btn");
    std::string title = text("title_txt");
    tap("close_btn");
    wait(500);
    return title;
  }
};

// The topics are dealt out in strides: parameter 0 takes 1, 5 and so on to 41, parameter 3 takes
// 4, 8 and so on to 40. Start and stride share this constant, so the four runs cover 1 to 43
// without a gap or a repeat.
constexpr int shards = 4;
class EveryTopic : public Worksheet, public testing::WithParamInterface<int> {};

TEST_P(EveryTopic, IsHandedInForFullMarks) {
  for (int topic = 1 + GetParam(); topic <= 43; topic += shards) {
    SCOPED_TRACE(topic);
    openTopic(topic);
    for (int number = 1; number <= 20; ++number) {
      solve(number);
    }
    tap("ok_btn");
    EXPECT_EQ(text("scores"), "100");
  }
}

INSTANTIATE_TEST_SUITE_P(Worksheet, EveryTopic, testing::Range(0, shards));

// The pattern has to match the whole text, so a minus sign, an exponent or a sixth character
// fails. Questions are drawn directly, 500 for a topic, as going through the screens would try far
// fewer.
TEST_F(Worksheet, NoAnswerIsLongerThanTheKeypadAllows) {
  for (const auto& [title, topicInfo] : liangongfang::roomTopics()) {
    for (int draw = 0; draw < 500; ++draw) {
      const SheetQuestion question = drawQuestion(topicInfo);
      ASSERT_THAT(numberText(question.answer), testing::MatchesRegex("[0-9.]{1,5}"))
          << question.formula;
    }
  }
}

TEST_F(Worksheet, EveryBoxIsAFingertipAndTheSheetScrollsToTheLast) {
  openTopic(1);
  for (int number = 1; number <= 20; ++number) {
    const Rect box = get(concat("answerBox", number)).stageBounds();
    EXPECT_GE(std::min(box.width, box.height), 64) << number;
  }
  // Box 20 has to start out of reach, or the scrolling that follows would prove nothing.
  EXPECT_FALSE(reach(get("answerBox20")));
  bringIntoView("answerBox20");
  enter("answerBox20", "7");
  EXPECT_EQ(text("answerBox20"), "7");
  const Rect view = get("sheetView").stageBounds();
  // The finger moves 400 units downwards within a second, which pulls the top of the sheet back
  // into view.
  drag(view.centre() - Point{0, 150}, view.centre() + Point{0, 250}, 1000);
  wait(1000);
  EXPECT_TRUE(reach(get("answerBox1"))) << "dragged back to the top";
}

TEST_F(Worksheet, APhysicalKeyboardTypesThroughTheKeypadWithinItsLimits) {
  openTopic(1);
  tap("answerBox1");
  type("7a.9");
  // The small letter arrives as the keypad's capital.
  EXPECT_EQ(text("answerBox1"), "7A.9");
  key(keys::backspace);
  EXPECT_EQ(text("answerBox1"), "7A.");
  EXPECT_THROW(type("x"), drive::DriveError);
  // Three characters are already there and the text must stay below eight, so at most four of
  // these ten digits are taken.
  type("1234567890");
  EXPECT_THAT(text("answerBox1"),
              testing::AllOf(StartsWith("7A.1"), testing::SizeIs(testing::Lt(8))))
      << "no longer than the keypad allows";
}

TEST_F(Worksheet, HubLeadsFromTheMenuToEachDrillAndBack) {
  login(1, 4);
  tapWhenReady("Brn_CountExercises");
  for (const std::string drill :
       {"zhinengchuti", "koujue", "shushi", "yuyinkousuan", "liangongfang"}) {
    tap(drill + "_btn");
    // The hub has to be gone while a drill shows, and exit_btn has to bring it back, or the next
    // round would not find its button.
    EXPECT_TRUE(sees(drill) && !sees("operationModule")) << drill;
    tap("exit_btn");
  }
  tap("exit_btn");
  tapWhenReady("Brn_CountExercises");
}

TEST_F(Worksheet, MarksAndRevealsWrongAndEmptyAnswersThenStartsAfresh) {
  openTopic(30);
  // Builds the text that a wrong answer reveals: 17÷5 gives "3……2".
  const auto solution = [&](int number) {
    const Evaluation worked = evaluate(formula(number));
    return concat(worked.value.whole(), "……",
                  worked.numbers[0].whole() % worked.numbers[1].whole());
  };
  EXPECT_THAT(text("question9"), StartsWith("(9)   "));
  // Box 1 is filled twice, and question 1 still has to earn its mark: an answer can be changed
  // before it is handed in.
  enter("answerBox1", "0");
  solve(1);
  // Question 2 gets its quotient without a remainder, question 3 a lone point and question 4
  // nothing. All three must count as wrong, which leaves one right answer of twenty and a score of
  // 5.
  enter("answerBox2", concat(evaluate(formula(2)).value.whole()));
  enter("answerBox3", ".");
  wait(3000);
  tap("ok_btn");
  wait(3000);
  EXPECT_THAT(heard(), Contains(EndsWith("xiaoguo1.mp3")));
  EXPECT_EQ(text("scores"), "5");
  // Three seconds passed before handing in and three after it; the clock must have stopped in
  // between.
  EXPECT_EQ(text("time"), "00:00:03");
  EXPECT_EQ(get<Clip>("dc1").frame(), 2);
  EXPECT_FALSE(sees("tiptext1"));
  for (const int number : {2, 3, 4}) {
    EXPECT_EQ(get<Clip>(concat("dc", number)).frame(), 3);
    EXPECT_EQ(text(concat("tiptext", number)), solution(number));
  }
  EXPECT_FALSE(reach(get("ok_btn")));

  tap("new_btn");
  // No box of the new sheet has been tapped yet, so this key must not write into box 3, the last
  // one used on the old sheet.
  tap("one_jpbtn");
  wait(1000);
  EXPECT_EQ(findAll("sheet").size(), 1U);
  // The joined text can match only if score and box 3 are both empty and the clock has started
  // again from zero.
  EXPECT_EQ(text("scores") + text("answerBox3") + text("time"), "00:00:01");
  EXPECT_TRUE(reach(get("ok_btn")));
}

TEST_F(Worksheet, GoesOnWithoutItsSoundAndGivesTheRoomBackAsItWas) {
  fail("xiaoguo1");
  openTopic(13);
  tap("ok_btn");
  EXPECT_EQ(text("scores"), "0");
  tap("exit_btn");
  EXPECT_FALSE(sees("keyboard"));
  // Finding topic 13 turned the room to its second page, and it must still be there after the
  // sheet closes.
  EXPECT_EQ(get<Clip>("page").frame(), 2);
  tap("return_btn");
  tap("grade1_btn");
  EXPECT_TRUE(sees("btn1"));
}

TEST_F(Worksheet, PrintPagePausesTheClockUntilItIsPrintedOrClosed) {
  openTopic(1);
  const std::string first = formula(1);
  tap("print_btn");
  EXPECT_EQ(text("topic1"), "(1)  " + first + "(     )");
  EXPECT_FALSE(reach(get("one_jpbtn")));
  tap("dayin/ok_btn");  // There is no printer yet.
  wait(2000);
  // Without a printer the page stays open, and the two seconds just waited do not count.
  EXPECT_EQ(text("title_txt") + text("time"), "10以内加法00:00:00");

  const FilePath file = dataFolder() / "sheet.pdf";
  Device::current().printer = Printer::toPdf(file);
  tap("dayin/ok_btn");
  wait(2000);
  EXPECT_THAT(readFile(file).value_or(""), StartsWith("%PDF"));
  EXPECT_FALSE(sees("dayinUI"));
  // These are the two seconds since the page closed, so the clock runs on after printing.
  EXPECT_EQ(text("time"), "00:00:02");

  tap("ok_btn");
  // Opening and closing the print page after handing in must not set the stopped clock going
  // again.
  printedTitle();
  wait(2000);
  EXPECT_EQ(text("time"), "00:00:02");
}

TEST_F(Worksheet, GeneratorComposesTopicAndTitleFromTheOptions) {
  open("ZhiNengChuTiUI");
  tap("operator_0_4");
  tap("play_btn");
  EXPECT_EQ(printedTitle(), "20以内的加法运算");
  tap("exit_btn");

  tap("combox1/bBtn");
  tap("combox2/bBtn");
  // Both lists can be open at once. The choices made from them show up below as the 1000 in the
  // title and the three operators in a formula.
  EXPECT_EQ(findAll("mSubHolder").size(), 2U);
  tap("combox1/mSubHolder/item3/beijing");
  tap("combox2/mSubHolder/item2/beijing");
  tap("combox1/bBtn");
  // A tap beside an open list closes it.
  tapAt({640, 70});
  EXPECT_FALSE(sees("mSubHolder"));
  // operator_0_4 was chosen for the first sheet, so this second tap clears it, and addition is
  // missing from the title and the formulas.
  for (const char* box : {"operator_2_4", "operator_0_4", "operator_1_4", "brackets_0_1"}) {
    tap(box);
  }
  tap("play_btn");
  EXPECT_EQ(printedTitle(), "1000以内的减法、乘法混合运算(带括号)");
  for (int number = 1; number <= 20; ++number) {
    EXPECT_THAT(evaluate(formula(number)).operators,
                testing::AllOf(testing::SizeIs(3), testing::Each(testing::AnyOf("-", "×"))));
  }
}

TEST_F(Worksheet, LongestQuestionFitsItsColumnOnScreenAndOnPaper) {
  const TopicInfo hardest{MixedTopic{{1000, {"+", "-"}, {"×", "÷"}, true}, 4}};
  const Movie& movie = showMovie("lib/qb/qbmodule/operationModule/suanshu");
  // Questions are drawn at random, so 60 sheets give 1200 chances to meet a very long one.
  for (int sheets = 0; sheets < 60; ++sheets) {
    const auto sheet = std::make_shared<QuestionSheet>(hardest, movie);
    const auto printed = sheet->makePrintSheet();
    for (int number = 1; number <= 20; ++number) {
      const TextField& question = sheet->text(concat("question", number));
      // Measures from the left edge of the question to the right end of its revealed answer, which
      // must end before the second column begins.
      ASSERT_LT(sheet->child(concat("tiptext", number)).bounds().right() - question.x(),
                QuestionSheet::twoColStartX)
          << question.text();
      ASSERT_LT(printed->child(concat("topic", number)).width(), 148.5) << question.text();
    }
  }
}

}  // namespace
}  // namespace support
