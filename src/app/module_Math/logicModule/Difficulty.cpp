/*
 * Generates the rows of the number-pattern puzzle together with the rule in words. getNumAndTip
 * finds the generator by its code, and each generator limits its starting values so that the whole
 * row stays between 0 and max. Rows that can also run backwards pass through reversedIf, which
 * changes the tip along with the order. hiddenPosition works on a finished row.
 */
#include "app/module_Math/logicModule/Difficulty.h"

#include <algorithm>
#include <map>
#include <set>

#include "facts/com/utils/UtilRandom.h"
#include "platform/base/Text.h"

namespace app::module_Math::logicModule::Difficulty {

namespace {

// getRounded takes the upper bound first; this puts the two in reading order.
int draw(int from, int to) {
  return UtilHelp::getRounded(to, from);
}

bool coin() {
  return draw(0, 1) == 1;
}

Row reversedIf(bool reversed, Row row, std::string reversedTip) {
  if (reversed) {
    std::ranges::reverse(row.numbers);
    row.tip = std::move(reversedTip);
  }
  return row;
}

Row evenSteps(int max) {
  const int d = draw(1, 3);
  // With max 20 and d 3, a is at most 5, and the last number at most 5 + 15 = 20.
  const int a = draw(0, max - 5 * d);
  return reversedIf(coin(),
                    {{a, a + d, a + 2 * d, a + 3 * d, a + 4 * d, a + 5 * d},
                     concat("每个数都比它前面一个数递增", d)},
                    concat("每个数都比它前面一个数递减", d));
}

Row repetition(int max) {
  std::vector<int> group(draw(2, 3));
  // Equal members would blur the period, so the group is drawn again until a set of it loses
  // nothing.
  do {
    std::ranges::generate(group, [max] { return draw(0, max); });
  } while (std::set(group.begin(), group.end()).size() < group.size());
  Row row{{}, concat(group.size(), "个数重复出现")};
  for (std::size_t index = 0; index < 6; ++index) {
    row.numbers.push_back(group[index % group.size()]);
  }
  return row;
}

Row stepsBetweenConstants(int max) {
  const int c = draw(0, max);
  const int d = draw(1, 3);
  const int a = draw(0, max - 2 * d);
  // Reversal moves the constant from the odd to the even places, hence the other tip: 7, 2, 7, 5,
  // 7, 8 becomes 8, 7, 5, 7, 2, 7.
  return reversedIf(coin(), {{c, a, c, a + d, c, a + 2 * d}, concat("奇数项不变,偶数项递增", d)},
                    concat("偶数项不变,奇数项递减", d));
}

Row upAndDown(int max) {
  const int x = draw(0, max - 3);
  // From 7 upwards, y - 3 cannot fall below 4.
  const int y = draw(7, max);
  return {{x, y, x + 1, y - 1, x + 2, y - 2, x + 3, y - 3}, "奇数项递增1,偶数项递减1"};
}

Row growingSteps(int max) {
  const int s = draw(1, 2);
  const bool reversed = coin();
  // The largest steps, 2 to 6, add up to 20, so with max 20 the row has to start at 0.
  std::vector<int> numbers{draw(0, max - 20)};
  for (int step = s; step < s + 5; ++step) {
    numbers.push_back(numbers.back() + step);
  }
  constexpr const char* lead = "相邻两项的差依次相差：";
  return reversedIf(reversed, {numbers, concat(lead, s == 1 ? "1,2,3,4,5" : "2,3,4,5,6")},
                    concat(lead, s == 1 ? "5,4,3,2,1" : "6,5,4,3,2"));
}

Row pairsWithOneGap(int max) {
  const int k = draw(1, 8);
  Row row{{}, "第n项-第(n-1)项为固定值，其中n为偶数(2,4,6,8)"};
  for (int pair = 0; pair < 4; ++pair) {
    // Starting at k keeps b - k from going below 0.
    const int b = draw(k, max);
    row.numbers.insert(row.numbers.end(), {b - k, b});
  }
  return row;
}

Row runningSums(int max) {
  // These seeds keep the seventh number within range: from 1, 1 the row ends at 13, and from 7, 7
  // at 91.
  const int b = max == 20 ? 1 : 7;
  std::vector<int> numbers{draw(0, b), b};
  for (int index = 0; index < 5; ++index) {
    numbers.push_back(numbers[index] + numbers[index + 1]);
  }
  return reversedIf(coin(), {numbers, "相邻三项中,前两项的和为第三项的值"},
                    "相邻三项中,前两项的差为第三项的值");
}

Row twoRatios(int max) {
  const int p = draw(2, 4);
  const int q = draw(2, 4);
  // The third term is x * p * p. With max 20 and p 4, 20 / 16 leaves only x = 1, giving 1, 4, 16.
  const int x = draw(1, max / (p * p));
  const int y = draw(1, max / (q * q));
  return {{x, y, x * p, y * q, x * p * p, y * q * q},
          concat("奇数项依次相差", p, "倍,偶数项依次相差", q, "倍")};
}

/// 4, 2, 8, 4, ?, 8 takes 16 by its ratios, but also reads as three numbers repeated.
bool hasSecondAnswer(const std::vector<int>& numbers, int hidden) {
  constexpr int period = 3;
  if (numbers.size() != 2 * period) {
    return false;
  }
  for (int index = 0; index < period; ++index) {
    const bool repeats = numbers[index] == numbers[index + period];
    // The row is ambiguous only if the hidden place differs from its partner three places away
    // while both other pairs match. In 4, 2, 8, 4, 16, 8, hiding the 16 would also allow a 2.
    if (repeats == (index == hidden % period)) {
      return false;
    }
  }
  return true;
}

}  // namespace

Row getNumAndTip(const std::string& rule, int max) {
  static const std::map<std::string, Row (*)(int)> rules{
      {"D1R1", evenSteps},   {"D1R2", repetition},   {"D1R3", stepsBetweenConstants},
      {"D2R1", upAndDown},   {"D2R2", growingSteps}, {"D2R3", pairsWithOneGap},
      {"D2R4", runningSums}, {"D2R5", twoRatios}};
  // An unknown code makes at() throw std::out_of_range.
  return rules.at(rule)(max);
}

int hiddenPosition(const std::vector<int>& numbers) {
  int hidden = 0;
  // The row must not be empty. At most one pair of places can be refused, so the draw always finds
  // another.
  do {
    hidden = draw(0, static_cast<int>(numbers.size()) - 1);
  } while (hasSecondAnswer(numbers, hidden));
  return hidden;
}

}  // namespace app::module_Math::logicModule::Difficulty
