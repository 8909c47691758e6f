// How each practice of courses 1 to 21 is answered.
#include "platform/base/Text.h"
#include "support/PracticePlayer.h"

namespace support {
namespace {

// Both ends are included, so numbered("mc", 1, 3, "/btn") gives "mc1/btn", "mc2/btn" and
// "mc3/btn".
std::vector<std::string> numbered(const char* before, int first, int last, const char* after = "") {
  std::vector<std::string> paths;
  for (int number = first; number <= last; ++number) {
    paths.push_back(concat(before, number, after));
  }
  return paths;
}

int frameOf(Turn& turn, const std::string& path) {
  return turn.driver.get<Clip>(path).frame();
}

/// Of the clips, the one that shows `frame`, or another when the answer is to be wrong.
std::string showing(Turn& turn, const std::vector<std::string>& clips, int frame) {
  for (const std::string& clip : clips) {
    // The comparison is flipped for a wrong answer, so the first clip that differs is taken. With
    // clips at frames 2, 4 and 1 and `frame` 4, a right answer gives the second clip and a wrong
    // one the first.
    if ((frameOf(turn, clip) == frame) == turn.wantsRight) {
      return clip;
    }
  }
  throw drive::DriveError(concat("nothing shows frame ", frame));
}

// The number of the visible "effect" clip is the answer. When none is visible nothing is tapped,
// and playPractice then finds the round still open and throws.
void byShells(Turn& turn) {
  for (int count = 1; count <= 5; ++count) {
    if (turn.driver.sees(concat("effect", count))) {
      return turn.choose(concat('s', count), numbered("s", 1, 5));
    }
  }
}

void byFish(Turn& turn) {
  turn.choose(concat('s', frameOf(turn, "fish")), numbered("s", 1, 5));
}

// The answer is the file name of the last sound heard: from a path ending in "/7.mp3", std::stoi
// reads 7 and stops at the dot. The choices are the five numbers from `first`. With no sound heard
// yet, `at` throws.
Solver byEar(int first) {
  return [=](Turn& turn) {
    const std::string& path = turn.round.heard.at(turn.round.heard.size() - 1);
    turn.choose(concat('s', std::stoi(path.substr(path.rfind('/') + 1))),
                numbered("s", first, first + 4));
  };
}

// The card whose "gouzi" is at frame 1 is the one in question. It is tapped first, then the "sz"
// clip at the card's own frame, so a wrong answer differs only in that second tap.
void byPairingCards(Turn& turn) {
  for (const std::string& card : numbered("tp", 1, 5)) {
    if (frameOf(turn, card + "/gouzi") == 1) {
      turn.driver.tap(card);
      return turn.driver.tap(showing(turn, numbered("sz", 1, 5), frameOf(turn, card)));
    }
  }
}

void byPairingAnimals(Turn& turn) {
  for (int count = 6; count <= 10; ++count) {
    if (frameOf(turn, concat('g', count)) == 1) {
      // Frames count from 1 while these animals count from 6, so count 8 looks for frame 3. Here
      // the number is tapped before its partner, the reverse of byPairingCards.
      turn.driver.tap(showing(turn, numbered("sz", 6, 10), count - 5));
      return turn.driver.tap(concat('t', count));
    }
  }
}

void byMoles(Turn& turn) {
  // Comparing with `wantsRight` flips the row for a wrong answer: a prompt with "前面" leads to mc1
  // to mc3 when right and to mc4 to mc6 when wrong.
  const bool isInFront = contains(turn.round.prompt, "前面") == turn.wantsRight;
  turn.tapOneOf(isInFront ? numbered("mc", 1, 3, "/btn") : numbered("mc", 4, 6, "/btn"));
}

// The number in the prompt picks a "t" clip, whose frame tells the animal; the "mc" clip at that
// same frame is the right one. The sound must have been heard before the tap.
void byNests(Turn& turn) {
  turn.listenFor("_2.mp3");
  const int animal = frameOf(turn, concat('t', turn.askedNumber()));
  turn.driver.tap(showing(turn, numbered("mc", 1, 3), animal) + "/btn");
}

void byNeighbours(Turn& turn) {
  turn.listenFor("_2.mp3");
  byRightButton(turn);
}

}  // namespace

// Solvers stand in stage order, since practiceOf takes the one at `stage - 1`. A row that ends
// without `five` keeps the default rounds of PlayableCourse.
std::vector<PlayableCourse> courses1To21() {
  constexpr std::array five{5, 5, 5};
  const Solver pick = byRightButton;
  const Solver dayOrNight = byWords("白天", "黑夜");
  const Solver earlyOrLate = byWords("早晨", "晚上");
  // byWords always means "btn1" and "btn2" in that order; practices whose buttons have other names
  // spell out the pairs with byWord.
  const Solver upOrDown = byWord({{"上", "shang_btn"}, {"下", "xia_btn"}});
  const Solver frontOrBack = byWords("前面", "后面");
  const Solver rightOrLeft = byWords("右边", "左边");
  const Solver oddOrEven = byWord({{"单数", "dan_btn"}, {"双数", "shuang_btn"}});
  const Solver moreOrFewer = byWords("多", "少");
  return {
      {1, {byShells, byEar(1), byPairingCards}, five},
      {2, {byFish, byEar(6), byPairingAnimals}, five},
      {3, {byWords("大", "小"), byWords("长", "短"), byWords("高", "矮")}},
      {4, {pick, pick, pick}},
      {5, {pick, byWords("许多", "一个"), byWords("许多", "一本")}},
      {6, {pick, pick, pick}},
      {7, {pick, pick, pick}},
      {8, {pick, pick, pick}},
      {9, {dayOrNight, byWord({{"白天", "bai_btn"}, {"黑夜", "hei_btn"}}), dayOrNight}},
      {10, {earlyOrLate, earlyOrLate, earlyOrLate}},
      {11, {upOrDown, upOrDown, upOrDown}},
      {12, {frontOrBack, frontOrBack, byMoles}},
      {13, {pick, rightOrLeft, rightOrLeft}},
      {14, {byNumber, byNumber, byNumber}, five},
      {15, {byNests, byNumber, byNumber}, five},
      {16, {byNeighbours, pick, pick}, five},
      {17, {oddOrEven, oddOrEven, oddOrEven}, five},
      {18, {byWords("粗", "细"), byWords("重", "轻"), byWords("厚", "薄")}},
      {19, {pick, pick, pick}},
      {20, {pick, pick, pick}},
      {21, {moreOrFewer, moreOrFewer, moreOrFewer}},
  };
}

}  // namespace support
