/*
 * Drives a practice as a cycle: AbstractPracticeStart sets up a round, the subclass judges a
 * click, feedback plays with input locked, and endRound unlocks and starts the next round or
 * completes the module. The feedback ends either through a script on the clip's labels or, without
 * a clip, through a timer. Score and time gather in members and reach the shared state in
 * overData, where the controller and the result windows read them.
 */
#include "app/module_Math/GamemodelUI/courses/AbstractPractice.h"

#include <stdexcept>

#include "app/Navigation.h"
#include "app/com/conf/Global.h"
#include "app/com/utils/UtilHelp.h"

namespace app::module_Math::GamemodelUI::courses {

void AbstractPractice::AbstractAdd() {
  _rightSounds = queueFeedback("right", GlobalState::rightSoundNum, getRightSoundURL());
  _wrongSounds = queueFeedback("wrong", GlobalState::wrongSoundNum, getWrongSoundURL());
}

// A given address replaces the whole numbered set. Otherwise the kind "right" queues "/right0",
// "/right1" and so on under the ids "$rightSound0", "$rightSound1"; giveFeedback later picks among
// the ids returned.
std::vector<std::string> AbstractPractice::queueFeedback(const std::string& kind, int count,
                                                         const std::optional<std::string>& url) {
  const std::string id = concat('$', kind, "Sound");
  if (url) {
    _loader->LibAdd(*url, {id});
    return {id};
  }
  std::vector<std::string> ids;
  for (int index = 0; index < count; ++index) {
    addSound(concat('/', kind, index), ids.emplace_back(concat(id, index)));
  }
  return ids;
}

// Resets all that a run changes, since the same object can be played again. AbstractPracticeInit
// has to come before the first round because it sets _totalRoundNum, and the clock starts last, so
// that setting up does not count as playing time.
void AbstractPractice::AbstractIndeControl() {
  GlobalConfig_Math().timer = 0;
  _score = 0;
  _currentRoundNum = 1;
  _testAry.clear();
  _tipSound = {};
  _tipSound_M.reset();
  _drawn.clear();
  addEvent(_ui->child("exit_btn"), events::click, &AbstractPractice::leave);
  addEvent(*_ui, events::click, &AbstractPractice::AbstractClickEvent);
  AbstractPracticeInit();
  AbstractPracticeStart();
  _initTimer = Loop::current().now();
}

void AbstractPractice::addScriptToEffect(Clip& effect) {
  // A subclass may register the same clip on every round; a repeat leaves its scripts and its
  // present frame alone.
  if (std::ranges::find(_testAry, share(effect)) != _testAry.end()) {
    return;
  }
  _testAry.push_back(share(effect));
  const auto onLabel = [&](const char* label, Action script) {
    const auto frame = effect.frameOf(label);
    if (!frame) {
      // Fails at registration, because a clip without its end label would never call endRound and
      // would leave the input locked.
      throw ContentError(concat('"', effect.path(), "\" has no label \"", label, '"'));
    }
    // Labels give frames from 1 and scripts take them from 0: a label on frame 12 puts its script
    // at 11.
    addScript(effect, *frame - 1, std::move(script));
  };
  onLabel("rightOver", [this, &effect] { endRound(&effect); });
  onLabel("wrongOver", [this, &effect] { endRound(&effect); });
  // With a "normalOver" label the idle part loops; without one the clip rests on "normal".
  if (effect.frameOf("normalOver")) {
    onLabel("normalOver", [&effect] { effect.playFrom("normal"); });
  } else {
    onLabel("normal", [&effect] { effect.stop(); });
  }
  effect.playFrom("normal");
}

void AbstractPractice::right(Clip& effect) {
  judge(true, &effect);
}

void AbstractPractice::wrong(Clip& effect) {
  judge(false, &effect);
}

void AbstractPractice::judge(bool isRight, Clip* effect) {
  giveFeedback(isRight ? _rightSounds : _wrongSounds, effect, isRight ? "right" : "wrong");
  if (isRight) {
    // Whole division, so _totalRoundNum must not be 0 and has to divide 100 for a perfect run to
    // reach totalScore: with 5 rounds each right answer adds 20.
    _score += totalScore / _totalRoundNum;
    showTime(_score);
  }
}

void AbstractPractice::giveFeedback(const std::vector<std::string>& soundIds, Clip* effect,
                                    const char* label) {
  // As long as the feedback that a clip plays; the round ends with its listeners, so never after
  // the practice has been left.
  constexpr Millis feedbackWithoutClip = 1500;
  // Stays locked until endRound, so that a round takes one answer.
  _ui->setInput(false);
  _feedbackSound.stop();
  const int last = static_cast<int>(soundIds.size()) - 1;
  _feedbackSound = SoundUnit(_loader->getSound(soundIds.at(UtilHelp::getRounded(last))));
  _feedbackSound.play();
  if (effect) {
    effect->playFrom(label);
  } else {
    Loop::current().after(feedbackWithoutClip, untilListenersGo(), [this] { endRound(nullptr); });
  }
}

void AbstractPractice::drawUnlikeShown(const std::function<std::string()>& draw) {
  // A draw of more outcomes than rounds finds a new one within a few tries.
  constexpr int tries = 1000;
  for (int attempt = 0; attempt < tries; ++attempt) {
    // insert reports false for a result already in the set, which then costs one more try; a new
    // one is recorded by the same call.
    if (_drawn.insert(draw()).second) {
      return;
    }
  }
  // The limit turns what would be an endless loop into an error when the range has run out.
  throw std::logic_error(concat("a practice that draws fewer rounds than ", _totalRoundNum));
}

void AbstractPractice::playTip(const std::string& id) {
  _tipSound = SoundUnit(_loader->getSound(id));
  _tipSound.play();
}

void AbstractPractice::playTip(const std::vector<std::string>& ids) {
  std::vector<Ptr<Sound>> sounds;
  sounds.reserve(ids.size());
  for (const std::string& id : ids) {
    sounds.push_back(_loader->getSound(id));
  }
  // emplace destroys the joined prompt of the round before and builds the new one in its place.
  _tipSound_M.emplace(*this, std::move(sounds)).play();
}

void AbstractPractice::stopTip() {
  _tipSound.stop();
  if (_tipSound_M) {
    _tipSound_M->stop();
  }
}

// Puts the clip back to idle and unlocks the movie before the next round is set up, so
// AbstractPracticeStart may still change both. The counter is raised first: with 5 rounds, the end
// of the fourth makes it 5 and starts another, the end of the fifth makes it 6 and completes the
// practice.
void AbstractPractice::endRound(Clip* effect) {
  stopTip();
  if (effect) {
    effect->playFrom("normal");
  }
  _ui->setInput(true);
  if (++_currentRoundNum <= _totalRoundNum) {
    AbstractPracticeStart();
    return;
  }
  practiceClear();
  for (const auto& clip : _testAry) {
    clip->stopAt(1);
  }
  moduleComplete();
}

// The time runs from the end of the first setup and includes the feedback. Both values go into the
// shared state because CourseController compares the score and the result windows show them.
std::any AbstractPractice::overData() {
  const PracticeResult result{Loop::current().now() - _initTimer, _score};
  GlobalConfig_Math().timer = static_cast<double>(result.time);
  GlobalConfig_Math()._score = result.score;
  return result;
}

void AbstractPractice::leave() {
  stopTip();  // The global stop does not reach a joined prompt that is between two words.
  UtilHelp::stopAllSound();
  practiceClear();
  exit();
  // During a course the menu is not opened from here.
  if (!GlobalConfig_Math().ifCourse) {
    GlobalConfig_Math().Exercise = false;
    showMenu();
  }
}

}  // namespace app::module_Math::GamemodelUI::courses
