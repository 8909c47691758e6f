#include "facts/module_Math/GamemodelUI/newCourses/TopicCreator.h"

#include <gmock/gmock.h>

#include <map>
#include <numeric>
#include <regex>
#include <set>

#include "platform/base/Random.h"
#include "support/Formula.h"

namespace {

using namespace platform;
using namespace testing;
using app::module_Math::GamemodelUI::newCourses::TopicCreator;

TEST(TopicCreatorTest, EveryQuestionHasFourCleanOptionsOfWhichOneIsTheAnswer) {
  const Random random(3);
  const std::regex clean(R"(\d+(\.\d{1,3}|······\d+)?)");
  for (int course = TopicCreator::firstCourse; course <= TopicCreator::lastCourse; ++course) {
    int withRemainder = 0;
    for (int draw = 0; draw < 100; ++draw) {
      const auto record = TopicCreator::fun(course);
      ASSERT_THAT(record.options, Contains(record.answer).Times(1)) << record.question;
      ASSERT_EQ(std::set(record.options.begin(), record.options.end()).size(), 4U);
      for (const std::string& option : record.options) {
        ASSERT_TRUE(std::regex_match(option, clean)) << record.question << ' ' << option;
        ASSERT_EQ(contains(option, "·"), record.yushu.has_value());
      }
      withRemainder += record.yushu ? 1 : 0;
    }
    const bool isMixed = course == 79 || course == 92 || course == 93;
    if (course != 91) {
      EXPECT_NEAR(withRemainder, course == 78 ? 100 : isMixed ? 50 : 0, isMixed ? 20 : 0) << course;
    }
  }
}

/// What the questions of a course may look like: the signs in the order written, and for a mixed
/// formula its largest number and the range of its answer.
struct Topic {
  std::set<std::string> signs;
  int largest = 0;
  std::pair<int, int> answers{};
};

const std::set<std::string> sum{"+"}, difference{"-"}, product{"×"}, quotient{"÷"};
const std::set<std::string> plusMinus{"++", "+-", "-+", "--"}, chain{"+-", "-+"};

// clang-format off
const std::map<int, Topic> topics{
    {46, {sum}}, {47, {difference}}, {48, {{"++"}, 20, {9, 20}}}, {49, {{"--"}, 20, {0, 20}}},
    {50, {plusMinus, 20, {0, 20}}}, {51, {sum, 100, {30, 100}}}, {52, {difference, 100, {0, 100}}},
    {53, {{"++"}, 100, {30, 100}}}, {54, {{"--"}, 100, {0, 100}}}, {55, {plusMinus, 100, {0, 100}}},
    {56, {product}}, {57, {product}}, {58, {plusMinus, 20, {0, 20}}}, {59, {quotient}},
    {60, {quotient}}, {61, {sum}}, {62, {difference}}, {63, {sum}}, {64, {difference}},
    {65, {{"×+", "×-", "+×", "-×"}}}, {66, {{"÷+", "÷-", "+÷", "-÷"}}}, {67, {sum}},
    {68, {difference}}, {69, {chain}}, {70, {sum}}, {71, {difference}}, {72, {difference}},
    {73, {chain}}, {74, {product}}, {75, {product}}, {76, {product}}, {77, {quotient}},
    {78, {quotient}}, {79, {quotient}}, {80, {product}}, {81, {product}}, {82, {product}},
    {83, {{"××"}}}, {84, {{"÷÷"}}}, {85, {quotient}}, {86, {sum}}, {87, {difference}},
    {88, {product}}, {89, {quotient}}, {90, {quotient}}, {91, {quotient}}, {92, {quotient}},
    {93, {quotient}}, {94, {product}}, {95, {product}}, {96, {quotient}},
    {97, {{"+-", "+×", "-+", "-×"}}}, {98, {{"×÷"}}},
};
// clang-format on

TEST(TopicCreatorTest, EveryCourseAsksItsOwnKindOfQuestionAndItsAnswerIsTrue) {
  const Random random(5);
  ASSERT_EQ(std::ssize(topics), TopicCreator::lastCourse - TopicCreator::firstCourse + 1);
  for (const auto& [course, topic] : topics) {
    std::set<std::string> signs;
    bool bracketed = false;
    for (int draw = 0; draw < 300; ++draw) {
      const auto record = TopicCreator::fun(course);
      ASSERT_TRUE(record.question.ends_with("=?")) << course;
      const support::Evaluation exact = support::evaluate(record.question);
      const std::string answer =
          record.yushu ? concat(exact.value.whole(), "······", *record.yushu) : exact.value.text();
      ASSERT_EQ(record.answer, answer) << course << ' ' << record.question;
      if (record.yushu) {
        ASSERT_EQ(exact.numbers.at(0),
                  exact.numbers.at(1).numerator * exact.value.whole() + *record.yushu)
            << record.question;
      }
      signs.insert(std::accumulate(exact.operators.begin(), exact.operators.end(), std::string()));
      bracketed = bracketed || contains(record.question, "(");
      if (topic.largest > 0) {
        for (const support::Fraction& number : exact.numbers) {
          ASSERT_LE(number.whole(), topic.largest) << course << ' ' << record.question;
        }
        ASSERT_GE(exact.value.whole(), topic.answers.first) << course << ' ' << record.question;
        ASSERT_LE(exact.value.whole(), topic.answers.second) << course << ' ' << record.question;
      }
    }
    EXPECT_TRUE(std::ranges::includes(topic.signs, signs)) << course;
    EXPECT_EQ(bracketed, course == 58) << course;
  }
}

TEST(TopicCreatorTest, NearMissesAreNeverNegative) {
  const Random random(3);
  for (int draw = 0; draw < 20; ++draw) {
    EXPECT_THAT(TopicCreator::create("", 0).options, UnorderedElementsAre("0", "1", "2", "3"));
    EXPECT_THAT(TopicCreator::create("", 0.35).options,
                UnorderedElementsAre("0.35", "1.35", "2.35", "3.35"));
    EXPECT_THAT(TopicCreator::create("", 1).options,
                UnorderedElementsAre("1", AnyOf("0", "2"), "3", "4"));
  }
}

}  // namespace
