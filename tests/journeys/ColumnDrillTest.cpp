// Column arithmetic: the working, its layout and the drill.
#include "app/module_Math/operationModule/shushi/ColumnDrawing.h"
#include "support/Journey.h"

namespace support {
namespace {

using namespace app::module_Math::operationModule::shushi;
using enum OperationType;
using Rows = std::vector<AnswerRow>;

// The exponent must not be negative, or the recursion finds no end, and 9 is the most that a
// 32-bit int can hold.
int powerOfTen(int exponent) {
  return exponent == 0 ? 1 : 10 * powerOfTen(exponent - 1);
}

/// By place value: each digit of the quotient takes its share from what is left.
Rows schoolDivision(int dividend, int divisor) {
  // Reckons in another way than by copying workOut, so the two can check each other. For 612 ÷ 6
  // the quotient is 102: place 2 writes 6 and leaves 12, place 1 has a 0 and writes nothing, place
  // 0 brings down 12 and takes 12 away, and the last row is 0.
  const int quotient = dividend / divisor;
  Rows rows{{quotient}};
  int left = dividend;
  for (int place = 4; place >= 0; --place) {
    if (const int digit = quotient / powerOfTen(place) % 10; digit != 0) {
      // The first share is taken from the dividend itself, which already stands there, so no row
      // is written for it. After that, left is smaller than the dividend, and every further share
      // first shows what has been brought down.
      if (left != dividend) {
        rows.push_back({left / powerOfTen(place), place});
      }
      rows.push_back({digit * divisor, place});
      left -= digit * divisor * powerOfTen(place);
    }
  }
  // The remainder is written even when it is 0.
  rows.push_back({left});
  return rows;
}

// Each digit of the multiplier other than 0 gives a row, shifted by its place. 305 × 101 gives
// 305, nothing for the 0, 305 shifted by two, and the sum 30805. Only four places are looked at,
// so the multiplier must stay below 10000.
Rows schoolProduct(int top, int multiplier) {
  Rows rows;
  int total = 0;
  for (int place = 0; place < 4; ++place) {
    if (const int partial = multiplier / powerOfTen(place) % 10 * top; partial != 0) {
      rows.push_back({partial, place});
      total += partial * powerOfTen(place);
    }
  }
  // A single row is already the answer, as 45 for 15 × 3, and a sum beneath it would only say it
  // twice.
  if (rows.size() > 1) {
    rows.push_back({total});
  }
  return rows;
}

TEST(ColumnWorking, MatchesTheSchoolbook) {
  EXPECT_EQ(workOut(TYPE_CHENG, {15, 3}), (Rows{{45}}));
  EXPECT_EQ(workOut(TYPE_CHENG, {305, 101}), (Rows{{305}, {305, 2}, {30805}}));
  EXPECT_EQ(workOut(TYPE_CHU, {605, 6}), (Rows{{100}, {6, 2}, {5}}));
  EXPECT_EQ(workOut(TYPE_CHU, {612, 6}), (Rows{{102}, {6, 2}, {12}, {12}, {0}}));
  EXPECT_EQ(workOut(TYPE_CHU, {95, 3}), (Rows{{31}, {9, 1}, {5}, {3}, {2}}));
  // Tries every number up to 200 and then every seventh, with second numbers in steps that grow by
  // an eighth. Small ones are thus covered closely and large ones thinly, which keeps the run
  // short.
  for (int top = 1; top <= 10000; top += top < 200 ? 1 : 7) {
    for (int other = 1; other <= top; other += 1 + other / 8) {
      ASSERT_EQ(workOut(TYPE_CHU, {top, other}), schoolDivision(top, other)) << top << "÷" << other;
      // Multipliers ending in 0 are not compared. For 15 × 20 schoolProduct would give one shifted
      // row, 30 at place 1, and no row with the whole product.
      if (other % 10 != 0) {
        ASSERT_EQ(workOut(TYPE_CHENG, {top, other}), schoolProduct(top, other))
            << top << "×" << other;
      }
    }
  }
}

class ColumnDrill : public Journey {
 protected:
  void begin(const std::string& kind) {
    open("ShuShiUI");
    tap("maxNum/bBtn");
    tap("item4/beijing");
    tap(kind + "_btn");
  }

  // Reads operand0, operand1 and so on until one is missing, so it serves sums of two numbers and
  // of three alike.
  std::vector<int> operands() {
    std::vector<int> numbers;
    while (sees(concat("operand", numbers.size()))) {
      numbers.push_back(parseInteger(text(concat("operand", numbers.size()))).value());
    }
    return numbers;
  }

  // Boxes are named by row and by place, counted from 1 at the right end of the row's own number,
  // so the shift plays no part. For 45 in row 0, box0_1 gets 5 and box0_2 gets 4. A row of 0 still
  // has one box.
  void fill(const Rows& rows) {
    for (int row = 0; const auto& [value, shift] : rows) {
      for (int place = 1; place <= characterCount(concat(value)); ++place) {
        tap(concat("box", row, '_', place));
        // Clears what an earlier attempt left in the box.
        key(keys::backspace);
        type(concat(value / powerOfTen(place - 1) % 10));
      }
      ++row;
    }
  }

  std::string counts() { return text("daNum") + text("rightNum") + text("wrongNum"); }
};

TEST_F(ColumnDrill, BoxesStandBeneathTheDigitsOfTheirPlace) {
  const std::pair<OperationType, std::vector<int>> problems[] = {{TYPE_JIA, {7, 1111, 9999}},
                                                                 {TYPE_JIAN, {10000, 8}},
                                                                 {TYPE_CHENG, {9871, 1103}},
                                                                 {TYPE_CHU, {9871, 7}}};
  const double digit = measureText("8", {.size = 35}).width;
  for (const auto& [type, numbers] : problems) {
    const auto drawing = std::make_shared<ColumnDrawing>(type, numbers, Lettering{35, 20});
    const TextField& top = drawing->text("operand0");
    // The middle of the units digit in the top number: past all digits but the last, each with its
    // gap of 20, then half a digit more. For 9871 that is three steps.
    const double units =
        top.x() + top.textBounds().x + (characterCount(top.text()) - 1) * (digit + 20) + digit / 2;
    for (int row = 0; const auto& [value, shift] : workOut(type, numbers)) {
      for (int place = 1; place <= characterCount(concat(value)); ++place) {
        // A digit stands as many columns left of the units as its place in the row and the row's
        // shift tell: place 1 of a row shifted by 2 is two columns to the left.
        EXPECT_NEAR(drawing->child(concat("box", row, '_', place)).bounds().centre().x,
                    units - (place + shift - 1) * (digit + 20), 0.5)
            << numbers[0] << " row " << row << " place " << place;
      }
      ++row;
    }
  }
}

TEST_F(ColumnDrill, EachKindIsSolvedByTypingIntoItsBoxes) {
  using Solve = Rows (*)(const std::vector<int>&);
  // Solved from the operands on the screen by the test's own arithmetic, not by workOut, so a
  // mistake there cannot confirm itself. at() throws when a kind shows fewer operands than it
  // should.
  const std::pair<const char*, Solve> kinds[] = {
      {"jia", [](const auto& n) { return Rows{{n.at(0) + n.at(1)}}; }},
      {"lianjia", [](const auto& n) { return Rows{{n.at(0) + n.at(1) + n.at(2)}}; }},
      {"jian", [](const auto& n) { return Rows{{n.at(0) - n.at(1)}}; }},
      {"cheng", [](const auto& n) { return schoolProduct(n.at(0), n.at(1)); }},
      {"chu", [](const auto& n) { return schoolDivision(n.at(0), n.at(1)); }}};
  for (const auto& [kind, solve] : kinds) {
    begin(kind);
    for (int problem = 0; problem < 3; ++problem) {
      fill(solve(operands()));
      tap("ok_btn");
      wait(1300);
      // An empty box after the wait shows that the next problem has come without a button being
      // pressed.
      EXPECT_EQ(text("box0_1"), "");
    }
    EXPECT_EQ(counts(), "回答:3题答对:3题答错:0题") << kind;
  }
}

TEST_F(ColumnDrill, IsAnsweredByTapsOnTheSoftKeyboardClearOfEachBox) {
  // Each size opens the drill anew through begin, which is why both rounds expect a count of one
  // problem.
  for (const Size size : {Size{1280, 800}, Size{1920, 1080}}) {
    resize(size);
    begin("jia");
    const std::vector<int> numbers = operands();
    const std::string sum = concat(numbers.at(0) + numbers.at(1));
    for (int place = 1; place <= characterCount(sum); ++place) {
      const std::string box = concat("box0_", place);
      tap(box);
      // Measured after the tap for every box afresh, since the keyboard must keep clear of the one
      // being filled.
      EXPECT_FALSE(get("softKeyboard").stageBounds().overlaps(get(box).stageBounds()))
          << size.width << " " << box;
      // Places run from the right but the text from the left: in 1523 place 1 is the 3, at index 4
      // - 1.
      tap(concat("softKeyboard/", sum[sum.size() - place]));
    }
    tap("softKeyboard/enter");
    EXPECT_FALSE(sees("softKeyboard"));
    tap("ok_btn");
    EXPECT_THAT(heard(), testing::Contains(testing::EndsWith("/right.mp3")));
    EXPECT_EQ(counts(), "回答:1题答对:1题答错:0题") << size.width;
  }
}

TEST_F(ColumnDrill, WrongProblemStaysToBeMendedAlsoWithoutSounds) {
  fail("wrong.mp3");
  int keyboards = 0;
  stage().onSoftKeyboardRequest = [&keyboards] { ++keyboards; };
  begin("jian");
  const std::vector<int> numbers = operands();
  tap("box0_1");
  type("x78");
  EXPECT_EQ(keyboards, 1);
  // The handler refers to a local counter, so it is taken off the stage before the test ends.
  stage().onSoftKeyboardRequest = {};
  tap("ok_btn");
  // While the answer is being judged, neither the box nor the button may be touched, or the same
  // answer could count twice.
  EXPECT_FALSE(reach(get("box0_1")) || reach(get("ok_btn")));
  wait(1300);
  EXPECT_EQ(operands(), numbers);
  // Of "x78" only the 7 stays: the letter is refused and a box holds one digit.
  EXPECT_EQ(text("box0_1"), "7");

  fill({{numbers[0] - numbers[1]}});
  tap("ok_btn");
  EXPECT_THAT(heard(), testing::Contains(testing::EndsWith("/right.mp3")));
  tap("next_btn");
  const std::vector<int> next = operands();
  // Long enough for a turn of the page that was still pending after the right answer. It must not
  // follow the one made by hand, or a problem would be skipped.
  wait(2000);
  EXPECT_NE(next, numbers);
  EXPECT_EQ(operands(), next);
  // The mended problem counts twice, once wrong and once right. The waits of 1300 and 2000
  // together make the 3 seconds on the clock.
  EXPECT_EQ(counts() + text("time"), "回答:2题答对:1题答错:1题00:00:03");
}

}  // namespace
}  // namespace support
