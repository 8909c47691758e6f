/*
 * Plays a practice round by round and answers each one rightly or wrongly as asked. practiceOf
 * looks up the solver and the number of rounds; playPractice waits for a round to open, builds a
 * Turn from the prompt and the sounds, and hands it to the solver. The solver works out the answer
 * and taps through the Turn, mostly by `choose`. The side a wrong answer took is carried from one
 * Turn to the next, so that wrong answers alternate.
 */
#include "support/PracticePlayer.h"

#include "platform/base/Text.h"

namespace support {
namespace {

constexpr Millis patience = 20'000;

// The exit button within reach is the sign of an open round. playPractice wants it before solving
// and wants it gone afterwards.
bool takesInput(drive::Driver& driver) {
  return driver.sees("exit_btn") && driver.reach(driver.get("exit_btn"));
}

void gatherSounds(Turn& turn) {
  std::ranges::move(turn.driver.heard(), std::back_inserter(turn.round.heard));
}

}  // namespace

void Turn::tapOneOf(const std::vector<std::string>& paths) {
  DisplayObject* target = nullptr;
  driver.waitUntil([&] {
    for (const std::string& path : paths) {
      for (DisplayObject* object : driver.findAll(path)) {
        // Keeps the first object within reach, in the order of `paths`; several objects may answer
        // to one path.
        target = !target && driver.reach(*object) ? object : target;
      }
    }
    return target != nullptr;
  });
  driver.tap(*target);
}

// A wrong answer comes from the choices before or after the right one: with s1 to s5 and s3 right,
// these are s1, s2 and s4, s5. `others` may include `right` or not; if not, all of them count as
// before it.
void Turn::choose(const std::string& right, std::vector<std::string> others) {
  if (wantsRight) {
    return tapOneOf({right});
  }
  const auto at = std::ranges::find(others, right);
  std::vector<std::string> before(others.begin(), at);
  std::vector<std::string> after(at == others.end() ? at : at + 1, others.end());
  // From here on `after` holds the side that was asked for, whichever it is.
  if (wrongSide == Side::Before) {
    std::swap(before, after);
  }
  const auto reachable = [&](const std::vector<std::string>& paths) {
    return std::ranges::any_of(paths, [&](const std::string& path) {
      return std::ranges::any_of(driver.findAll(path), [&](DisplayObject* object) {
        return driver.reach(*object).has_value();
      });
    });
  };
  // The choices may still be on their way in: wait for any, then prefer the asked side.
  driver.waitUntil([&] { return reachable(after) || reachable(before); });
  const bool onAsked = reachable(after);
  const Side other = wrongSide == Side::After ? Side::Before : Side::After;
  // Records the side really used. If s5 is right and After is asked for, nothing lies there, so
  // Before is taken and the next wrong answer tries After again.
  tookSide = onAsked ? wrongSide : other;
  tapOneOf(onAsked ? after : before);
}

void Turn::listenFor(std::string_view ending) {
  // Sounds are gathered on every check and stay in the round, so one that played before the call
  // also counts.
  driver.waitUntil(
      [&] {
        gatherSounds(*this);
        return std::ranges::any_of(round.heard, [&](auto& path) { return path.ends_with(ending); });
      },
      patience);
}

// Reads the first number in the prompt, and throws when there is no digit.
int Turn::askedNumber() const {
  return std::stoi(round.prompt.substr(round.prompt.find_first_of("0123456789")));
}

// Stages count from 1; one beyond the row's entries makes `at` throw.
PlayablePractice practiceOf(int course, int stage) {
  for (const auto& table : {courses1To21(), courses22To45()}) {
    if (const auto row = std::ranges::find(table, course, &PlayableCourse::number);
        row != table.end()) {
      return {course, stage, row->rounds.at(stage - 1), row->solvers.at(stage - 1)};
    }
  }
  throw drive::DriveError(concat("course ", course, " is not hand-made"));
}

// `wrongRounds` counts from 1, and `watch` is called when a round is open but not yet answered.
std::vector<Round> playPractice(drive::Driver& driver, const PlayablePractice& practice,
                                const std::vector<int>& wrongRounds, const RoundWatcher& watch) {
  std::vector<Round> rounds;
  Side nextWrongSide = Side::After;
  for (int number = 1; number <= practice.rounds; ++number) {
    driver.waitUntil([&] { return takesInput(driver); }, patience);
    if (watch) {
      watch(number);
    }
    Turn turn{driver,
              {driver.text("tip_txt"), driver.heard()},
              std::ranges::find(wrongRounds, number) == wrongRounds.end(),
              nextWrongSide};
    practice.solve(turn);
    // Solvers that tap without `choose` leave this empty, and the side then stays as it was.
    if (turn.tookSide) {
      nextWrongSide = *turn.tookSide == Side::After ? Side::Before : Side::After;
    }
    // An answer that was taken puts the exit button out of reach, so finding it still there means
    // the taps did nothing.
    if (takesInput(driver)) {
      throw drive::DriveError(concat("round ", number, " has not taken its answer"));
    }
    gatherSounds(turn);
    rounds.push_back(turn.round);
  }
  driver.waitUntil([&] { return !driver.sees("tip_txt"); });
  return rounds;
}

void byRightButton(Turn& turn) {
  turn.choose("rightBtn", {"wrongBtn", "wrongBtn1"});
}

Solver byWord(std::vector<std::pair<std::string, std::string>> buttons) {
  return [buttons = std::move(buttons)](Turn& turn) {
    std::vector<std::string> asked;
    std::vector<std::string> others;
    for (const auto& [word, button] : buttons) {
      (contains(turn.round.prompt, word) ? asked : others).push_back(button);
    }
    // Exactly one word may occur in the prompt. None or several would make the answer a guess, so
    // both throw.
    if (asked.size() != 1) {
      throw drive::DriveError(
          concat('"', turn.round.prompt, "\" asks for ", asked.size(), " things"));
    }
    turn.choose(asked.front(), others);
  };
}

Solver byWords(const std::string& first, const std::string& second) {
  return byWord({{first, "btn1"}, {second, "btn2"}});
}

// Waits for the sound ending in "_2.mp3" before it collects the buttons. The asked one is among
// them, so the sides in `choose` follow the order of the tree.
void byNumber(Turn& turn) {
  turn.listenFor("_2.mp3");
  std::vector<std::string> buttons;
  for (const DisplayObject* object : turn.driver.tree()) {
    if (object->name().starts_with("btn")) {
      buttons.push_back(object->name());
    }
  }
  turn.choose(concat("btn", turn.askedNumber()), buttons);
}

}  // namespace support
