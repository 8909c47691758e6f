// The number-pattern puzzle and its rules.
#include <map>
#include <set>

#include "app/module_Math/logicModule/Difficulty.h"
#include "app/module_Math/logicModule/RulesItem.h"
#include "support/Journey.h"

namespace support {
namespace {

using namespace app::module_Math::logicModule;
using Numbers = std::vector<int>;
using PatternPuzzle = Journey;

/// Every tip that is true of the numbers.
std::set<std::string> trueTips(const Numbers& n) {
  std::set<std::string> tips;
  // Checks one rule on every window of the row. The reach is the highest index that holds may
  // read, so i + reach < n.size() keeps it inside the vector; raise it with any lambda that looks
  // further. A stride of 2 starts windows at the first, third, fifth term, so a[0] is an odd term
  // and a[1] an even one: eight numbers with reach 3 give i = 0, 2, 4. A row too short for one
  // window gets the tip unchecked.
  const auto note = [&](const std::string& tip, std::size_t reach, std::size_t stride, auto holds) {
    for (std::size_t i = 0; i + reach < n.size(); i += stride) {
      if (!holds(&n[i])) {
        return;
      }
    }
    tips.insert(tip);
  };
  for (int d = 1; d <= 8; ++d) {
    note(concat("每个数都比它前面一个数递增", d), 1, 1, [&](auto a) { return a[1] == a[0] + d; });
    note(concat("每个数都比它前面一个数递减", d), 1, 1, [&](auto a) { return a[1] == a[0] - d; });
    // The second condition keeps a constant row from passing as a repeat. In 4, 2, 8, 4, 2, 8 only
    // d = 3 fits among the lengths that have a window to check.
    note(concat(d, "个数重复出现"), d, 1, [&](auto a) { return a[d] == a[0] && a[1] != a[0]; });
    note(concat("奇数项不变,偶数项递增", d), 3, 2,
         [&](auto a) { return a[2] == a[0] && a[3] == a[1] + d; });
    note(concat("偶数项不变,奇数项递减", d), 3, 2,
         [&](auto a) { return a[2] == a[0] - d && a[3] == a[1]; });
    // This tip doesn't name its difference, so one fitting d is enough and the set absorbs
    // repeats. All pairs must share that d: 1, 4, 7, 10 passes with 3.
    note("第n项-第(n-1)项为固定值，其中n为偶数(2,4,6,8)", 1, 2,
         [&](auto a) { return a[1] == a[0] + d; });
    for (int q = 2; q <= 4; ++q) {
      // For 4, 2, 8, 4, 16, 8 both factors are 2: 4, 8, 16 on the odd terms and 2, 4, 8 on the
      // even ones.
      note(concat("奇数项依次相差", d, "倍,偶数项依次相差", q, "倍"), 3, 2,
           [&](auto a) { return a[2] == a[0] * d && a[3] == a[1] * q; });
    }
  }
  note("奇数项递增1,偶数项递减1", 3, 2,
       [](auto a) { return a[2] == a[0] + 1 && a[3] == a[1] - 1; });
  note("相邻三项中,前两项的和为第三项的值", 2, 1, [](auto a) { return a[2] == a[0] + a[1]; });
  note("相邻三项中,前两项的差为第三项的值", 2, 1, [](auto a) { return a[2] == a[0] - a[1]; });
  // This tip describes the row instead of restricting it, so it is true of any row and goes in
  // without a check. The differences are absolute: 1, 2, 4, 7 and 7, 6, 4, 1 give 1,2,3 and 1,2,3.
  std::string steps = "相邻两项的差依次相差：";
  for (std::size_t i = 1; i < n.size(); ++i) {
    steps += concat(i > 1 ? "," : "", std::abs(n[i] - n[i - 1]));
  }
  tips.insert(steps);
  return tips;
}

TEST_F(PatternPuzzle, EveryRuleKeepsItsRangeAndItsTip) {
  for (const auto& rules : {Difficulty::diff1Rules, Difficulty::diff2Rules}) {
    for (const std::string& rule : rules) {
      for (int draw = 0; draw < 1000; ++draw) {
        // Alternates the limit between draws, so each rule is tried 500 times with the tight range
        // and 500 times with the wide one.
        const int max = draw % 2 ? 20 : 100;
        const auto row = Difficulty::getNumAndTip(rule, max);
        ASSERT_GE(std::ranges::min(row.numbers), 0) << rule;
        ASSERT_LE(std::ranges::max(row.numbers), max) << rule;
        // The tip is compared as a whole string, so trueTips must spell each wording, commas
        // included, exactly as the rules do.
        ASSERT_TRUE(trueTips(row.numbers).contains(row.tip)) << row.tip;
      }
    }
  }
}

TEST_F(PatternPuzzle, NoBlankHasASecondAnswer) {
  // Gathers the distinct positions that 300 calls return; the expectations below count on each
  // possible one turning up at least once.
  const auto blanks = [](const Numbers& numbers) {
    std::set<int> seen;
    for (int draw = 0; draw < 300; ++draw) {
      seen.insert(Difficulty::hiddenPosition(numbers));
    }
    return seen;
  };
  // Positions 1 and 4 are left out because the row could then also be read as repeating in threes:
  // 16 at position 1 gives 4, 16, 8, 4, 16, 8, and 2 at position 4 gives 4, 2, 8, 4, 2, 8.
  EXPECT_THAT(blanks({4, 2, 8, 4, 16, 8}), testing::ElementsAre(0, 2, 3, 5));
  EXPECT_THAT(blanks({4, 2, 8, 4, 2, 8}), testing::SizeIs(6));
}

/// The rule that a tip belongs to.
std::string ruleOf(const std::string& tip) {
  // Each mark occurs in the tips of one rule only, so the order of the table doesn't matter. A new
  // tip wording must keep that true.
  static const std::pair<const char*, const char*> marks[] = {
      {"D1R1", "比它前面一个数"}, {"D1R2", "个数重复出现"},
      {"D1R3", "项不变"},         {"D2R1", "奇数项递增1"},
      {"D2R2", "相邻两项的差"},   {"D2R3", "第n项"},
      {"D2R4", "相邻三项中"},     {"D2R5", "倍"}};
  for (const auto& [rule, mark] : marks) {
    if (tip.find(mark) != std::string::npos) {
      return rule;
    }
  }
  // An unknown tip comes back whole: it is in no case's rule set, so the assertion fails and
  // prints it.
  return tip;
}

TEST_F(PatternPuzzle, EachDifficultyDrawsItsSheetFromItsOwnRules) {
  struct Case {
    const char* button;
    std::set<std::string> rules;
    // How often one rule may occur among the five rows of a sheet.
    int mostOfOne;
    std::size_t different;
  };
  const Case cases[] = {
      {"difficulty_0_3", {"D1R1", "D1R2", "D1R3"}, 2, 3},
      {"difficulty_1_3", {"D2R1", "D2R2", "D2R3", "D2R4", "D2R5"}, 1, 5},
      {"difficulty_2_3", {"D1R1", "D1R2", "D1R3", "D2R1", "D2R2", "D2R3", "D2R4", "D2R5"}, 1, 5}};
  for (const Case& test : cases) {
    open("LogicModuleUI");
    tap("guilv_btn");
    tap(test.button);
    tap("start_btn");
    std::set<std::string> seen;
    for (int sheet = 0; sheet < 40; ++sheet) {
      std::map<std::string, int> counts;
      for (int index = 0; index < 5; ++index) {
        const std::string rule = ruleOf(get<RulesItem>(concat("row", index)).tip());
        ASSERT_TRUE(test.rules.contains(rule)) << test.button << ": " << rule;
        seen.insert(rule);
        ASSERT_LE(++counts[rule], test.mostOfOne) << test.button << ": " << rule;
      }
      // Where a rule may come twice no count is needed: five rows with at most two of each rule
      // already take three rules.
      if (test.mostOfOne == 1) {
        ASSERT_EQ(counts.size(), test.different) << test.button;
      }
      tap("next_btn");
    }
    // Equality also demands that each allowed rule came up at least once in the 40 sheets.
    EXPECT_EQ(seen, test.rules) << test.button;
  }
}

TEST_F(PatternPuzzle, IsAnsweredByTapsOnTheSoftKeyboardClearOfEachBox) {
  for (const Size size : {Size{1280, 800}, Size{1920, 1080}}) {
    resize(size);
    open("LogicModuleUI");
    tap("guilv_btn");
    tap("start_btn");
    for (int index = 0; index < 5; ++index) {
      const std::string box = concat("row", index, "/input");
      tap(box);
      // Compared anew after each tap, in stage coordinates, since the keyboard and the boxes have
      // different parents and the keyboard may move with the box.
      EXPECT_FALSE(get("softKeyboard").stageBounds().overlaps(get(box).stageBounds()))
          << size.width << " " << box;
      // The answer is turned into text and tapped digit by digit, so 16 becomes softKeyboard/1 and
      // softKeyboard/6.
      for (const char digit : concat(get<RulesItem>(concat("row", index)).answer())) {
        tap(concat("softKeyboard/", digit));
      }
    }
    tap("softKeyboard/enter");
    tap("ok_btn");
    for (int index = 0; index < 5; ++index) {
      EXPECT_EQ(get<Clip>(concat("dc", index)).frame(), 2) << size.width << " row " << index;
    }
  }
}

TEST_F(PatternPuzzle, IsPlayedFromBothEntries) {
  for (const char* entry : {"OperationModuleUI", "LogicModuleUI"}) {
    open(entry);
    tap("guilv_btn");
    tap("start_btn");
    const auto row = [&](int index) -> RulesItem& { return get<RulesItem>(concat("row", index)); };
    // The fourth answer gets a leading zero, and the fifth box stays empty.
    for (int index = 0; index < 4; ++index) {
      tap(concat("row", index, "/input"));
      // The x must be dropped by the box, because x16 has to count as 16, while 016 has to count
      // as wrong.
      type(concat(index == 3 ? "0" : "x", row(index).answer()));
    }
    const std::string lastTip = row(4).tip();
    tap("tip_btn");
    EXPECT_EQ(text("t4"), lastTip);
    wait(2000);
    tap("return_btn");
    tap("ok_btn");
    const std::string time = text("time");
    // Comparing as text works because the clock is padded to a fixed width.
    EXPECT_GE(time, "00:00:02");
    // Once ok_btn has judged the sheet the clock must stand still, however long the answers stay
    // on screen.
    wait(2000);
    EXPECT_EQ(text("time"), time);
    for (int index = 0; index < 5; ++index) {
      // Frame 2 marks a right answer and frame 3 a wrong or empty one.
      EXPECT_EQ(get<Clip>(concat("dc", index)).frame(), index < 3 ? 2 : 3);
      EXPECT_EQ(text(concat("a", index)), concat(row(index).answer()));
    }
    tap("next_btn");
    EXPECT_EQ(text("time"), "00:00:00");
    EXPECT_EQ(text("a0"), "");
    EXPECT_EQ(findAll("input").size(), 5u);
    // An untouched sheet can be judged too, and still reveals its answers.
    tap("ok_btn");
    EXPECT_NE(text("a0"), "");
    tap("exit_btn");
    EXPECT_TRUE(sees("guilv_btn"));
  }
}

}  // namespace
}  // namespace support
