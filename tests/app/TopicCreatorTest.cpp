#include "app/module_Math/GamemodelUI/newCourses/TopicCreator.h"

#include <gmock/gmock.h>

#include <regex>
#include <set>

#include "platform/base/Random.h"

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
