/*
 * Checks that generated arithmetic questions are true, stay within their kind's limits and vary
 * enough. The generators are run many times under fixed seeds, and each question's text is worked
 * out again by an exact evaluator that knows nothing of how it was made. That evaluator is tested
 * first, since the other tests rest on it. Simple questions are compared against a table of kinds,
 * mixed formulas against the options they were made with.
 */
#include <gmock/gmock.h>

#include "facts/com/utils/Arithmetic.h"
#include "facts/com/utils/MixedFormula.h"
#include "platform/base/Random.h"
#include "support/Formula.h"

namespace app {
namespace {

using namespace Arithmetic;
using support::evaluate;
using Question = const GeneratedQuestion&;

// The evaluator counts in fractions, so 0.97 + 1.25 is exactly 2.22, while doubles give
// 2.2199999999999998. Such a number counts as broken, so a question that shows rounding noise
// fails. In the second formula 20-9-4 gives 7 and 2×6÷4 gives 3, together 10.
TEST(Formula, FollowsTheRulesOfPrecedenceExactly) {
  EXPECT_EQ(support::answerTo("0.97 + 1.25 = ?"), "2.22");
  EXPECT_EQ(support::answerTo("20-9-4+2×(7-1)÷4"), "10");
  EXPECT_EQ(support::answerTo("1÷3-1"), "-2/3");
  for (const char* broken : {"1÷0", "1+", "(1+2", "1+2)", "2.2199999999999998"}) {
    EXPECT_THROW(evaluate(broken), std::invalid_argument) << broken;
  }
}

// One generator call and what its questions must look like. A new generator is covered by adding a
// row to the table below.
struct Kind {
  std::string name;
  std::function<GeneratedQuestion()> draw;
  /// The operators that occur, and the limits of each number of the question.
  std::set<std::string> signs;
  // Belongs to the numbers by place: the operands, then the answer. For fun1(9, 2) the third pair,
  // 4 to 18, limits the sum. The list may be shorter than the question; numbers beyond it are not
  // checked for range.
  std::vector<std::pair<double, double>> limits;
  std::function<bool(Question)> holds = [](Question) { return true; };
};

// Looks at the first `count` numbers, so 3 takes in the answer of a question with two operands.
// The caller must not ask for more numbers than the question has.
bool allMultiplesOf(int unit, Question q, std::size_t count) {
  return std::all_of(q.numbers.begin(), q.numbers.begin() + count,
                     [&](double number) { return std::fmod(number, unit) == 0; });
}

// Fills two fields at once, the name with the text of the call and the function that makes it. The
// name therefore always matches the call, and the test below compares against it.
#define DRAW(call) #call, [] { return call; }
#define HOLDS(condition) [](Question q) { return condition; }

// clang-format off
const Kind kinds[] = {
    {DRAW(fun1(9, 2)), {"+"}, {{2, 9}, {2, 9}, {4, 18}}},
    {DRAW(fun1(10, 3, true)), {"+"}, {{0, 10}, {0, 10}, {3, 10}}},
    {DRAW(fun1(9, 0, true, true)), {"+"}, {{0, 9.9}, {0, 9.9}, {0, 10.8}}},
    {DRAW(fun1(9, 0, false, true, 2)), {"+"}, {{0, 9.99}, {0, 9.99}, {0, 19.98}}},
    {DRAW(fun2(20, 5)), {"-"}, {{5, 20}, {5, 20}, {0, 15}}},
    {DRAW(fun2(9, 0, true, 2)), {"-"}, {{0, 9.99}, {0, 9.99}, {0, 9.99}}},
    {DRAW(fun3(9, 1)), {"×"}, {{1, 9}, {1, 9}, {1, 81}}},
    {DRAW(fun4(9)), {"÷"}, {{0, 81}, {1, 9}, {0, 9}}},
    {DRAW(fun5()), {"+"}, {{0, 19}, {0, 19}, {10, 19}}, HOLDS(std::max(q[0], q[1]) >= 10)},
    {DRAW(fun6()), {"+"}, {{2, 9}, {2, 9}, {11, 18}}},
    {DRAW(fun7()), {"-"}, {{10, 20}, {0, 9}, {10, 20}}, HOLDS(q[1] <= q.whole(0) % 10)},
    {DRAW(fun8()), {"-"}, {{11, 18}, {2, 9}, {2, 9}}},
    {DRAW(fun9("b")), {"+"}, {{100, 900}, {100, 900}}, HOLDS(allMultiplesOf(100, q, 3))},
    {DRAW(fun10("q")), {"-"}, {{1000, 9000}, {1000, 9000}}, HOLDS(allMultiplesOf(1000, q, 3))},
    {DRAW(fun11(2, 2)), {"÷"}, {{11, 99}, {10, 98}}, HOLDS(q.remainder() > 0)},
    {DRAW(fun11(3, 1)), {"÷"}, {{100, 999}, {2, 9}}, HOLDS(q.remainder() > 0)},
    {DRAW(fun12()), {"×"}, {{0, 99}, {0, 99}}, HOLDS(q.whole(0) % 10 == 0 || q.whole(1) % 10 == 0)},
    {DRAW(fun13()), {"×"}, {{10, 900}, {10, 900}, {1000, 81000}}, HOLDS(q.whole(2) % 1000 == 0)},
    {DRAW(fun14()), {"÷"}, {{10, 90}, {10, 90}, {1, 9}}, HOLDS(allMultiplesOf(10, q, 2))},
    {DRAW(fun15()), {"÷"}, {{10, 810}, {10, 90}, {1, 9}}, HOLDS(allMultiplesOf(10, q, 2))},
    {DRAW(fun16()), {"÷"}, {{100, 990}, {10, 90}}, HOLDS(allMultiplesOf(10, q, 2))},
    {DRAW(fun17()), {"×"}, {{1.1, 9.9}, {0.1, 9}}, HOLDS(q[0] != q.whole(0))},
    {DRAW(fun18()), {"÷"}, {{0.11, 89.1}, {0.1, 9}, {1.1, 9.9}}},
    {DRAW(fun19()), {"×"}, {{1.1, 9.9}, {10, 900}}, HOLDS(q[0] != q.whole(0))},
    {DRAW(fun20()), {"+-", "+×", "-+", "-×"}, {{0, 9.9}, {0, 9.9}},
     HOLDS(q.operators[1] != "×" || (q[2] >= 0.1 && q[2] <= 0.8))},
    {DRAW(fun21(100)), {"÷"}, {{1, 100}, {1, 100}, {1, 100}}, HOLDS(std::min(q[1], q[2]) <= 9)},
    {DRAW(fun22("cheng")), {"×+", "×-", "+×", "-×"}, {}, HOLDS(q.answer() <= 100)},
    {DRAW(fun22("chu")), {"÷+", "÷-", "+÷", "-÷"}, {{0, 109}}, HOLDS(q.answer() <= 100)},
    {DRAW(fun23("jia")), {"+"}, {{100, 990}, {100, 990}}, HOLDS(allMultiplesOf(10, q, 3))},
    {DRAW(fun23("jian")), {"-"}, {{100, 990}, {100, 990}}, HOLDS(allMultiplesOf(10, q, 3))},
    {DRAW(fun24()), {"+-", "-+"}, {{100, 990}, {100, 990}}, HOLDS(allMultiplesOf(10, q, 4))},
    {DRAW(fun25()), {"-"}, {{100, 900}, {100, 900}}, HOLDS(allMultiplesOf(100, q, 1))},
    {DRAW(fun26()), {"+-", "-+"}, {{100, 999}, {100, 999}}, HOLDS(q[2] >= 100)},
    {DRAW(fun27(2, 1)), {"×"}, {{1, 99}, {1, 99}}, HOLDS((q[0] < 10) != (q[1] < 10))},
    {DRAW(fun28()), {"×"}, {{1, 909}, {1, 909}}, HOLDS(q.whole(0) % 100 * (q.whole(1) % 100) <= 81)},
    {DRAW(fun29()), {"÷"}, {{10, 99}, {1, 9}, {2, 99}}},
    {DRAW(fun30()), {"÷"}, {{100, 999}, {1, 9}, {12, 999}}},
    {DRAW(fun31()), {"××"}, {{10, 99}, {1, 9}, {1, 9}}},
    {DRAW(fun32()), {"÷÷"}, {{100, 900}, {2, 5}, {2, 5}}},
    {DRAW(fun33()), {"÷"}, {{102, 908}, {2, 9}}, HOLDS(q.whole(0) % 100 < 10)},
    {DRAW(fun34()), {"÷"}, {{10, 95}, {10, 19}, {1, 5}}},
    {DRAW(fun35()), {"÷"}, {{10, 891}, {10, 99}, {1, 9}}},
    {DRAW(fun36()), {"×÷"}, {{1.1, 9.9}, {0.11, 89.1}, {0.1, 9}}},
    {DRAW(fun37()), {"÷"}, {{100, 999}, {10, 90}}, HOLDS(q.hasRemainder())},
};
// clang-format on

TEST(Arithmetic, EveryQuestionIsTrueAndOfItsKind) {
  // The fixed seed gives the same questions on each run, so a failure can be repeated. The draws
  // are not handed this object, but it has to stay alive while they run.
  const Random random(1);
  for (const Kind& kind : kinds) {
    SCOPED_TRACE(kind.name);
    std::set<std::string> signs;
    std::vector<std::set<double>> seen(kind.limits.size());
    for (int draw = 0; draw < 2000; ++draw) {
      const GeneratedQuestion q = kind.draw();
      const std::string text = q.text();
      const support::Evaluation exact = evaluate(text);
      // With a remainder the exact value is a fraction, so its whole part is compared and the rest
      // is worked out from the operands: 17÷5 has to give 3 and 17 - 5 × 3 = 2.
      if (q.hasRemainder()) {
        ASSERT_EQ(q.answer(), exact.value.whole()) << text;
        ASSERT_EQ(q.remainder(), q[0] - q[1] * q.answer()) << text;
      } else {
        // Compared as text, because the answer is a double and the exact value a fraction; the
        // child sees the written form.
        ASSERT_EQ(numberText(q.answer()), exact.value.text()) << text;
      }
      // fun18 is named because its operands can both be whole while the answer is not, as in 9÷5 =
      // 1.8, so its text may lack a decimal point.
      const bool hasDecimals = contains(text, ".") || kind.name == "fun18()";
      // Goes through the intermediate results too: none may be negative, and none may be a
      // fraction unless the question has decimals or a remainder.
      for (const support::Fraction& step : exact.steps) {
        ASSERT_TRUE(step.numerator >= 0 && (step.isWhole() || hasDecimals || q.hasRemainder()))
            << text;
      }
      ASSERT_TRUE(kind.holds(q)) << text;
      // The operators are joined in order, so "+-" and "-+" count as different kinds.
      signs.insert(std::accumulate(q.operators.begin(), q.operators.end(), std::string()));
      for (std::size_t index = 0; index < seen.size(); ++index) {
        seen[index].insert(q[index]);
      }
    }
    // The sets must be equal, so a combination that never turned up in the 2000 draws fails just
    // like one that is not allowed.
    EXPECT_EQ(signs, kind.signs);
    for (std::size_t index = 0; index < seen.size(); ++index) {
      // The draws stay within the limits and come near both of them.
      const auto [low, high] = kind.limits[index];
      // Half the width of the band in which the extremes must lie. For limits of 5 and 20 it is
      // 0.75, so the smallest draw has to be between 5 and 6.5 and the largest between 18.5 and
      // 20. The tiny addition allows for rounding.
      const double margin = (high - low) / 20;
      EXPECT_NEAR(*seen[index].begin(), low + margin, margin + 1e-9) << index;
      EXPECT_NEAR(*seen[index].rbegin(), high - margin, margin + 1e-9) << index;
    }
  }
}

// Draws one formula and checks it against its options. A failed ASSERT leaves only this function,
// so the caller has to wrap the call to stop as well.
void expectSound(const MixedFormula::Options& options, int answer, int steps) {
  const std::string text = MixedFormula(options, answer, steps).getFormula();
  const support::Evaluation exact = evaluate(text);
  ASSERT_EQ(exact.value, answer) << text;
  ASSERT_EQ(std::ssize(exact.operators), steps) << text;
  ASSERT_TRUE(options.brackets || !contains(text, "(")) << text;
  for (const support::Fraction& number : exact.numbers) {
    // Only the numbers written in the formula are bound by maxNum. The intermediate results
    // checked next must be whole and not negative, but may be larger.
    ASSERT_TRUE(number.isWhole() && number.whole() <= options.maxNum) << text;
  }
  for (const support::Fraction& step : exact.steps) {
    ASSERT_TRUE(step.isWhole() && step.whole() >= 0) << text;
  }
  for (const std::string& sign : exact.operators) {
    // Each operator must come from one of the two lists, so none appears that was not offered.
    ASSERT_TRUE(std::ranges::count(options.jjOpers, sign) ||
                std::ranges::count(options.ccOpers, sign))
        << text;
  }
}

TEST(MixedFormula, IsSoundForEveryChoiceOfOperatorsBracketsAndSteps) {
  const Random random(2);
  const std::array<std::string, 4> signs{"+", "-", "×", "÷"};
  // The low four bits of choice pick the operators and the fifth the brackets: 5 is + and ×
  // without brackets, 21 the same with them. Zero is left out, as no operator would be chosen.
  for (int choice = 1; choice < 32; ++choice) {
    MixedFormula::Options options{.brackets = choice >= 16};
    for (int sign = 0; sign < 4; ++sign) {
      if (choice >> sign & 1) {
        (sign < 2 ? options.jjOpers : options.ccOpers).push_back(signs[sign]);
      }
    }
    // 16 means brackets without any operator, which no formula can be made of.
    for (int draw = 0; draw < 1600 && choice != 16; ++draw) {
      // The maximum changes every four draws and the number of steps with each one, so 16 draws go
      // through all pairs and 1600 give each pair 100 times. Draw 6 has a maximum of 10 and 3
      // steps.
      options.maxNum = std::array{1, 10, 100, 1000}[draw / 4 % 4];
      ASSERT_NO_FATAL_FAILURE(
          expectSound(options, Random::current().between(0, options.maxNum), draw % 4 + 1));
    }
  }
}

TEST(MixedFormula, WritesTheFormsThatItsOptionsCallFor) {
  const Random random(3);
  const auto forms = [](const MixedFormula::Options& options, int steps) {
    std::set<std::string> forms;
    for (int draw = 0; draw < 500; ++draw) {
      std::string text = MixedFormula(options, 12, steps).getFormula();
      // Only digits are removed, which leaves operators and brackets as the form. The bytes of ×
      // and ÷ in UTF-8 lie outside the range of the digits, so they survive.
      std::erase_if(text, [](char letter) { return letter >= '0' && letter <= '9'; });
      // A set keeps each form once, so the comparisons below demand that every expected form turns
      // up within 500 draws and no other does.
      forms.insert(text);
    }
    return forms;
  };
  using testing::UnorderedElementsAre;
  // Brackets are allowed here but would change nothing in a plain sum, so none may be written.
  EXPECT_THAT(forms({100, {"+"}, {}, true}, 3), UnorderedElementsAre("+++"));
  EXPECT_THAT(forms({100, {}, {"÷"}, true}, 3), UnorderedElementsAre("÷÷÷", "÷÷(÷)"));
  // Brackets go round a sum beside a ×, where they matter, and not round a product.
  EXPECT_THAT(forms({100, {"+"}, {"×"}, true}, 2),
              UnorderedElementsAre("++", "+×", "×+", "××", "(+)×", "×(+)"));
  // Without brackets, ×× is absent as well, not only the two bracketed forms.
  EXPECT_THAT(forms({100, {"+"}, {"×"}, false}, 2), UnorderedElementsAre("++", "+×", "×+"));
}

}  // namespace
}  // namespace app
