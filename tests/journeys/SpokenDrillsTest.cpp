// Spoken arithmetic and the fact tables: what is shown, and the clips in which it is said.
#include "support/Formula.h"
#include "support/Journey.h"

namespace support {
namespace {

// Keeps the start of each sound with the loop's time, so that the words and the gaps between them
// can be checked against the text on the screen.
class SpokenDrills : public Journey {
 protected:
  void SetUp() override {
    runtime().mixer.onStart = [this](const std::string& address) {
      _started.emplace_back(FilePath(address).stem(), runtime().loop.now());
    };
  }

  /// The words since the last asking, once they are over. Each must follow 40 ms after the last.
  std::string said() {
    // Four seconds have to cover the whole sentence, since a word that starts later falls into the
    // next asking. Taking the record empties it.
    wait(4000);
    const auto started = std::exchange(_started, {});
    std::string words;
    Millis due = 0;
    for (const auto& [word, time] : started) {
      EXPECT_TRUE(words.empty() || time == due) << word << " is " << time - due << " ms late";
      const FilePath site = Settings::builtSite();
      // A clip of 600 ms that starts at 1000 makes the next word due at 1640. The length is read
      // from the sound file itself, and a recorded word without a file there ends the test.
      due =
          time + soundDuration(readFile(site / "lib/qb/qblib/mp3" / (word + ".mp3")).value()) + 40;
      words += concat(words.empty() ? "" : " ", word);
    }
    return words;
  }

  // Above ten, tens and units are separate words: 42 is "40 2" and 13 is "10 3", while 10 and 20
  // stay one word.
  static std::string inWords(const Fraction& number) {
    const auto whole = number.whole();
    return whole > 10 && whole % 10 != 0 ? concat(whole / 10, "0 ", whole % 10) : concat(whole);
  }

  // "3 + 12" gives "3 jia 10 2 dengyu": the first two numbers and the sign between them, without
  // the result.
  static std::string reading(const std::string& formula) {
    const std::map<std::string, std::string> signs{
        {"+", "jia"}, {"-", "jian"}, {"×", "cheng"}, {"÷", "chuyi"}};
    const Evaluation sum = evaluate(formula);
    return concat(inWords(sum.numbers[0]), ' ', signs.at(sum.operators[0]), ' ',
                  inWords(sum.numbers[1]), " dengyu");
  }

  void press(const std::string& digits) {
    for (const char digit : digits) {
      tap(concat("input", digit));
    }
  }

  void waitForQuestion() {
    // Cleared before the wait, so that the record starts with the new question and not with the
    // sound for the last answer. The answer field empties when that question comes.
    _started.clear();
    waitUntil([&] { return text("answer_txt").empty(); });
  }

  Clip& tile(const std::string& operands) {
    for (const auto& child : get<Clip>("tileList_mc").children()) {
      // Three characters come before the two that stand for the operands in a tile's name.
      if (child->name().substr(3, 2) == operands) {
        return *child->as<Clip>();
      }
    }
    throw drive::DriveError("no tile " + operands);
  }

  std::vector<std::pair<std::string, Millis>> _started;
};

TEST_F(SpokenDrills, EveryTypeIsSaidAsItIsShownAndCounted) {
  open("YuYinKouSuanUI");
  for (int type = 1; type <= 12; ++type) {
    if (type == 7) {
      tap("pageNext_btn");
      EXPECT_FALSE(sees("pageNext_btn"));
    }
    _started.clear();
    tap(concat("btn", type));
    for (int question = 0; question < 2; ++question) {
      EXPECT_EQ(said(), reading(text("timu_txt")));
      press(answerTo(text("timu_txt")));
      tap("sure_btn");
      // said() has emptied the record, so this is the sound that the tap started.
      EXPECT_THAT(_started.back().first, testing::StartsWith("right"));
      waitForQuestion();
    }
    tap("over_btn");
    EXPECT_EQ(text("rightNum_txt") + text("wrongNum_txt"), "20") << type;
    tap("exit_btn");
  }
}

TEST_F(SpokenDrills, WrongAnswerIsPutRightAndEnterAnswersOnce) {
  open("YuYinKouSuanUI");
  tap("btn5");
  tap("answer_txt");
  EXPECT_FALSE(sees("softKeyboard/0")) << "the screen's own keypad is the one pad";
  // The leading zero is dropped and the field holds two digits, so the 7 is refused too.
  press("0567");
  EXPECT_EQ(text("answer_txt"), "56");
  tap("cancel_btn");
  key(keys::enter);
  // The second press falls while the right answer is shown in red and must not count again: the
  // result below is one right and one wrong.
  key(keys::enter);
  EXPECT_EQ(text("answer_txt"), answerTo(text("timu_txt")));
  EXPECT_EQ(get<TextField>("answer_txt").format().color, Color(0xFF0000));
  EXPECT_FALSE(reach(get("over_btn")));
  waitForQuestion();
  type(answerTo(text("timu_txt")));
  key(keys::enter);
  waitForQuestion();

  const std::string last = text("timu_txt");
  wait(500);
  tap("over_btn");
  key(keys::enter);
  EXPECT_EQ(text("rightNum_txt") + text("wrongNum_txt"), "11");
  _started.clear();
  tap("again_btn");
  EXPECT_EQ(said(), reading(last));
  // said() has waited 4 seconds, so the clock began again from zero.
  EXPECT_EQ(text("time_txt"), "00:00:04");
}

TEST_F(SpokenDrills, EveryFactOfEveryTableIsTrueAndReadAloud) {
  for (const auto& [table, facts] :
       {std::pair{"JiaUI", 45}, {"JianUI", 66}, {"ChengUI", 81}, {"ChuUI", 27}}) {
    open(table);
    const auto tiles = get<Clip>("tileList_mc").children();
    // A set, so that a fact shown by two tiles leaves the count short.
    std::set<std::string> shown;
    for (const auto& each : tiles) {
      tap(*each);
      const std::string words = said();
      const std::string fact = text("wb_txt");
      const Evaluation sum = evaluate(fact);
      shown.insert(fact);
      EXPECT_EQ(fact, each->as<Clip>()->text("txt").text());
      EXPECT_THAT(fact, testing::EndsWith(" = " + sum.value.text()));
      // A product below ten is led by "de" and ten by an extra "1": "2 × 3 = 6" is said "2 3 de
      // 6", "2 × 5 = 10" is "2 5 1 10" and "3 × 4 = 12" is "3 4 10 2".
      const char* lead = sum.value.whole() < 10 ? " de " : sum.value.whole() == 10 ? " 1 " : " ";
      EXPECT_EQ(words, (sum.operators[0] == "×"
                            ? concat(inWords(sum.numbers[0]), ' ', inWords(sum.numbers[1]), lead)
                            : reading(fact) + " ") +
                           inWords(sum.value));
    }
    EXPECT_EQ(std::ssize(shown), facts) << table;
  }
}

TEST_F(SpokenDrills, AutomaticReadingRunsToTheEndPastAMissingWord) {
  fail("chuyi.mp3");
  open("ChuUI");
  tap("zd_btn");
  EXPECT_FALSE(reach(tile("11")));
  waitUntil([&] { return get<Clip>("playMode_mc").label() == "zd"; }, 90'000);
  // Each of the 27 facts still gets its "dengyu" although the clip for the sign does not load.
  EXPECT_EQ(std::ranges::count(_started, "dengyu", [](const auto& start) { return start.first; }),
            27);
  EXPECT_EQ(text("wb_txt"), "10 ÷ 10 = 1");

  move(*reach(tile("aa")));
  move(*reach(tile("42")));
  // Frame 3 stays with the fact read last though the pointer has passed over it, 2 is the tile
  // under the pointer and 1 a tile at rest.
  EXPECT_EQ(concat(tile("aa").frame(), tile("42").frame(), tile("11").frame()), "321");
}

TEST_F(SpokenDrills, ManualModeLetsTheFactFinishAndTheSongCutsIt) {
  open("JiaUI");
  tap("zd_btn");
  tap("sd_btn");
  EXPECT_EQ(said(), "1 jia 1 dengyu 2");
  tap("zd_btn");
  // Drops the words of the automatic run that has just begun, so that what remains is the song
  // alone.
  _started.clear();
  tap("sound_btn");
  EXPECT_EQ(said(), "jiaKouJue");
  tap("exit_btn");
  EXPECT_EQ(runtime().mixer.playingCount(), 0);
}

}  // namespace
}  // namespace support
