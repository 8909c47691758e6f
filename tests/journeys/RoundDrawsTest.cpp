// The practices whose rounds are each drawn from the whole of their range: no round shows what a
// round before it showed, and the draws still reach every value of the range.
#include "support/Journey.h"
#include "support/PracticePlayer.h"

namespace support {
namespace {

/// A clip of the scene whose frame is part of what a round shows, with the frames it can show.
struct DrawnClip {
  std::string path;
  int first;
  int last;
  /// Of a clip that plays: whether it has left its first frame, 0 or 1, in place of the frame.
  bool playing = false;
};

struct DrawnPractice {
  int course;
  int stage;
  /// None for a practice of sums, whose round is its question.
  std::vector<DrawnClip> clips;
};

std::vector<DrawnClip> holes() {
  std::vector<DrawnClip> holes;
  for (int hole = 1; hole <= 6; ++hole) {
    holes.push_back({concat("mc", hole), 0, 1, true});
  }
  return holes;
}

const DrawnPractice drawnPractices[] = {
    {5, 2, {{"drop1", 1, 8}, {"drop2", 1, 8}}},
    {6, 3, {{"mc1", 1, 4}, {"mc2", 1, 4}, {"mc3", 1, 4}}},
    {7, 2, {{"effects", 1, 2}, {"mc1", 1, 6}, {"mc2", 1, 6}}},
    {9, 1, {{"mc1", 1, 4}, {"mc2", 1, 4}}},
    {9, 3, {{"mc1", 1, 4}, {"mc2", 1, 4}}},
    {10, 1, {{"mc1", 1, 4}, {"mc2", 1, 4}}},
    {10, 2, {{"mc1", 1, 4}, {"mc2", 1, 4}}},
    {10, 3, {{"mc1", 1, 4}, {"mc2", 1, 4}}},
    {11, 3, {{"mc1", 1, 3}, {"mc2", 1, 3}}},
    {12, 3, holes()},
    {30, 1, {}},
    {30, 2, {}},
    {30, 3, {}},
    {31, 1, {}},
    {31, 3, {}},
    {32, 3, {}},
};

class RoundDraws : public Journey, public testing::WithParamInterface<DrawnPractice> {};

TEST_P(RoundDraws, NoRoundRepeatsAnEarlierOneAndTheDrawsCoverTheRange) {
  const DrawnPractice& drawn = GetParam();
  const PlayablePractice practice = practiceOf(drawn.course, drawn.stage);
  constexpr int plays = 20;
  std::vector<std::set<int>> seen(drawn.clips.size());
  std::set<char> operators;
  login(drawn.course, 4);
  for (int play = 1; play <= plays; ++play) {
    Journey::play(drawn.course, drawn.stage);
    std::set<std::string> shownBefore;
    playPractice(*this, practice, {}, [&](int round) {
      std::string shown;
      if (drawn.clips.empty()) {
        shown = text("tm_txt");
        operators.insert(contains(shown, "+") ? '+' : '-');
      }
      for (std::size_t clip = 0; clip < drawn.clips.size(); ++clip) {
        const int frame = get<Clip>(drawn.clips[clip].path).frame();
        const int value = drawn.clips[clip].playing ? int{frame > 1} : frame;
        seen[clip].insert(value);
        shown += concat(value, ' ');
      }
      EXPECT_TRUE(shownBefore.insert(shown).second) << "round " << round << " of play " << play;
    });
  }
  for (std::size_t clip = 0; clip < drawn.clips.size(); ++clip) {
    const DrawnClip& range = drawn.clips[clip];
    std::set<int> all;
    for (int value = range.first; value <= range.last; ++value) {
      all.insert(value);
    }
    EXPECT_EQ(seen[clip], all) << range.path;
  }
  if (drawn.clips.empty()) {
    EXPECT_EQ(operators, (std::set{'+', '-'}));
  }
}

INSTANTIATE_TEST_SUITE_P(Practices, RoundDraws, testing::ValuesIn(drawnPractices),
                         [](const auto& info) {
                           return concat(info.param.course, "ABC"[info.param.stage - 1]);
                         });

}  // namespace
}  // namespace support
