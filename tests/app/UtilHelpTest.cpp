#include <gmock/gmock.h>

#include "facts/com/utils/UtilRandom.h"
#include "platform/base/Random.h"

namespace app {
namespace {

TEST(UtilHelp, DrawsCoverTheirRangeWithTheRightOdds) {
  const Random random(1);
  std::map<int, int> even;
  std::map<int, int> rounded;
  std::map<std::vector<int>, int> orders;
  std::set<double> digits;
  for (int draw = 0; draw < 6000; ++draw) {
    ++even[UtilHelp::getRand(3, 1)];
    ++rounded[UtilHelp::getRounded(3, 1)];
    digits.insert(UtilHelp::getDigit(2));
    std::vector list{1, 2, 3};
    const int place = UtilHelp::randomArray(list, 2);
    ASSERT_EQ(list.at(place), 2);
    ++orders[list];
  }
  const auto about = [](int count) {
    return testing::Pair(testing::_,
                         testing::AllOf(testing::Gt(count * 0.9), testing::Lt(count * 1.1)));
  };
  EXPECT_THAT(even, testing::ElementsAre(about(2000), about(2000), about(2000)));
  EXPECT_THAT(rounded, testing::ElementsAre(about(1500), about(3000), about(1500)));
  EXPECT_THAT(orders, testing::Each(about(1000)));
  EXPECT_EQ(digits.size(), 90U);
  EXPECT_EQ(*digits.begin(), 10);
}

TEST(UtilHelp, CutsRoundsAndWrites) {
  EXPECT_EQ(UtilHelp::getNum(0.1 + 0.2, 1), 0.3);
  EXPECT_EQ(UtilHelp::getNum(1.99, 1), 1.9);
  EXPECT_EQ(UtilHelp::getNum(1.25, 1, true), 1.3);
  EXPECT_EQ(UtilHelp::getNum(-1.25, 1, true), -1.2);
  EXPECT_EQ(UtilHelp::getWS(0.1 + 0.2), 17U);
  EXPECT_EQ(UtilHelp::getWS(0.00000015), 4U);
  EXPECT_EQ(UtilHelp::timeConversion(3725), "01:02:05");
  EXPECT_EQ(UtilHelp::timeConversion(360'000), "100:00:00");
  EXPECT_EQ(UtilHelp::UrlToHttps("http://a?b=http://c"), "https://a?b=http://c");
}

}  // namespace
}  // namespace app
