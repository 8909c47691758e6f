// Plays the hand-made practices by real taps and drags, as a child who knows the answers would.
//
//   driver.play(22, 1);
//   playPractice(driver, practiceOf(22, 1));   // ends with the result window on its way
#pragma once

#include <optional>

#include "drive/Driver.h"

namespace support {

using namespace platform;

/// What the child has been asked in one round.
struct Round {
  std::string prompt;
  /// The sounds started since the answer before.
  std::vector<std::string> heard;
};

/// Where a wrong answer is taken from among the choices listed around the right one. Wrong answers
/// on both sides catch a check that takes any larger, or any smaller, number for the right one.
enum class Side { Before, After };

/// The moment at which a round waits for its answer.
struct Turn {
  /// Taps one of the objects at `paths` that shows, as soon as a finger can reach it.
  void tapOneOf(const std::vector<std::string>& paths);
  /// Taps `right`, or one of the `others` when the answer is to be wrong: one listed on the side
  /// `wrongSide` of `right` where one can be reached, else one on the other side.
  void choose(const std::string& right, std::vector<std::string> others);
  /// Waits until a sound whose path ends so has been heard in this round.
  void listenFor(std::string_view ending);
  /// The first run of digits in the prompt.
  int askedNumber() const;

  drive::Driver& driver;
  Round round;
  bool wantsRight;
  Side wrongSide = Side::After;
  /// The side that `choose` took its wrong answer from.
  std::optional<Side> tookSide;
};

using Solver = std::function<void(Turn&)>;

struct PlayablePractice {
  int course;
  /// 1, 2 or 3.
  int stage;
  int rounds;
  Solver solve;
};

/// The three practices of a course.
struct PlayableCourse {
  int number;
  std::array<Solver, 3> solvers;
  std::array<int, 3> rounds{4, 4, 4};
};
std::vector<PlayableCourse> courses1To21();
std::vector<PlayableCourse> courses22To45();
PlayablePractice practiceOf(int course, int stage);

/// Sees a round, from 1, that waits for its answer.
using RoundWatcher = std::function<void(int round)>;

/// Plays the practice that is loading or showing, answering the `wrongRounds` (from 1) wrongly,
/// each from the other side of the right answer than the one before.
std::vector<Round> playPractice(drive::Driver& driver, const PlayablePractice& practice,
                                const std::vector<int>& wrongRounds = {},
                                const RoundWatcher& watch = {});

// Solvers that both tables use.
/// The scene names its answer "rightBtn".
void byRightButton(Turn& turn);
/// The prompt holds exactly one of the words, and that word's button is right.
Solver byWord(std::vector<std::pair<std::string, std::string>> buttons);
/// The same for "btn1" and "btn2".
Solver byWords(const std::string& first, const std::string& second);
/// The prompt is spoken around a number, and "btn" with that number is right.
void byNumber(Turn& turn);

}  // namespace support
