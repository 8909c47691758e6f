// All 135 hand-made practices, played through the real course flow.
#include "kit/Site.h"
#include "support/Journey.h"
#include "support/PracticePlayer.h"

namespace support {
namespace {

constexpr int courseCount = 45;
constexpr int shardCount = 9;

class Practices : public Journey, public testing::WithParamInterface<int> {
 protected:
  /// The file must be what the voice makes of the sentence: noted now, and compared once the
  /// practices are over, since the voice takes long enough to let transfers under way time out.
  void expectSays(const std::string& path, const std::string& sentence) {
    _checked.emplace(path.substr(path.find(kit::libraryRoot)), sentence);
  }

  void compareSayings() {
    for (const auto& [file, sentence] : _checked) {
      EXPECT_TRUE(readFile(Settings::builtSite() / file) == kit::narration(file, sentence).mp3())
          << file << " does not say " << sentence;
    }
  }

  void expectHeardAsShown(const Round& round) {
    std::vector<std::string> prompts;
    int number = 0;
    for (const std::string& path : round.heard) {
      if (contains(path, "/mp3/courses/")) {
        prompts.push_back(path);
      } else {
        number += parseInteger(FilePath(path).stem().native()).value_or(0);
      }
    }
    if (prompts.size() == 2) {
      const auto at = round.prompt.find(concat(number));
      ASSERT_NE(at, std::string::npos) << number << " is said in " << round.prompt;
      expectSays(prompts[0], round.prompt.substr(0, at));
      expectSays(prompts[1], round.prompt.substr(at + concat(number).size()));
      return;
    }
    ASSERT_EQ(prompts.size(), 1U) << round.prompt;
    // A course of sums has one recording for two wordings, which differ in one verb.
    const bool isSum = prompts[0].ends_with("/tip.mp3");
    const bool looks = contains(prompts[0], "/course31/");
    expectSays(prompts[0], !isSum  ? round.prompt
                           : looks ? replaceAll(round.prompt, "根据", "看看")
                                   : replaceAll(round.prompt, "看看", "根据"));
  }

  /// Either every round speaks its prompt, or the first speaks the one that stays.
  void expectSpoken(const std::vector<Round>& rounds) {
    const auto speaks = [](const Round& round) {
      return std::ranges::any_of(round.heard,
                                 [](auto& path) { return contains(path, "/courses/"); });
    };
    const bool speaksOnce = !speaks(rounds.at(1));
    for (const Round& round : rounds) {
      if (speaksOnce && &round != &rounds.front()) {
        EXPECT_FALSE(speaks(round));
        EXPECT_EQ(round.prompt, rounds.front().prompt);
      } else {
        expectHeardAsShown(round);
      }
    }
  }

 private:
  std::set<std::pair<std::string, std::string>> _checked;
};

TEST_P(Practices, FailWithAWrongAnswerOnEachSideAndPassAtTheSecondTry) {
  login(courseCount, 4);
  for (int course = GetParam() + 1; course <= courseCount; course += shardCount) {
    for (int stage = 1; stage <= 3; ++stage) {
      SCOPED_TRACE(concat("practice ", course, "ABC"[stage - 1]));
      const PlayablePractice practice = practiceOf(course, stage);
      try {
        heard();
        play(course, stage);
        const int firstWrong = (course + stage) % practice.rounds + 1;
        expectSpoken(playPractice(*this, practice, {firstWrong, firstWrong % practice.rounds + 1}));
        waitFor("Btn_ReChallenge");
        EXPECT_EQ(text("TextScore"), practice.rounds == 4 ? "50" : "60");

        tapWhenReady("Btn_ReChallenge");
        expectSpoken(playPractice(*this, practice));
        waitFor("Btn_continue");
        EXPECT_EQ(text("TextScore"), "100");
      } catch (const drive::DriveError& error) {
        ADD_FAILURE() << error.what();
      }
      EXPECT_THAT(problems(), testing::IsEmpty());
    }
  }
  compareSayings();
}

INSTANTIATE_TEST_SUITE_P(EveryNinthCourse, Practices, testing::Range(0, shardCount));

}  // namespace
}  // namespace support
