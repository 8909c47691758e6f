// The base of every practice: it runs a fixed number of rounds, plays the feedback to each answer,
// and reports the score and the time. A subclass sets up the rounds and judges the clicks.
#pragma once

#include <functional>
#include <set>

#include "app/com/utils/utils_math/SoundMerge.h"
#include "app/core/Math_core/AbstractIndeGUI.h"
#include "platform/base/Text.h"

namespace app::module_Math::GamemodelUI::courses {

/// The data of a practice's `MODULE_COMPLETE`.
struct PracticeResult {
  Millis time = 0;
  int score = 0;
};

class AbstractPractice : public core::Math_core::AbstractIndeGUI {
 public:
  static constexpr int totalScore = 100;
  // The loader ids of a single prompt sound, and of a pair.
  static constexpr const char* TIP_SOUND = "$tipSound";
  static constexpr const char* TIP1_SOUND = "$tip1Sound";
  static constexpr const char* TIP2_SOUND = "$tip2Sound";

 protected:
  /// Queues the feedback sounds; a subclass queues its own files and calls this.
  void AbstractAdd() override;
  /// The address of one sound to play in place of the four standard ones.
  virtual std::optional<std::string> getRightSoundURL() const { return {}; }
  virtual std::optional<std::string> getWrongSoundURL() const { return {}; }

  /// Before the first round, also on `again`. It sets `_totalRoundNum`.
  virtual void AbstractPracticeInit() {}
  virtual void AbstractPracticeStart() {}
  /// Every click on the movie but the one that leaves; `event.object()` is what was pressed.
  virtual void AbstractClickEvent(PointerEvent&) {}
  /// After a right answer.
  virtual void showTime(int /*score*/) {}
  /// After the last round, and on leaving.
  virtual void practiceClear() {}

  // Both lock the movie until `effect`, which must have been registered, has played the feedback.
  void right(Clip& effect);
  void wrong(Clip& effect);
  void judge(bool isRight, Clip& effect) { isRight ? right(effect) : wrong(effect); }
  /// As above; without a feedback clip the sound alone is the feedback, and the round ends a
  /// moment after it has begun.
  void judge(bool isRight, Clip* effect);
  /// Registers a feedback clip, once: its "rightOver" and "wrongOver" end the round.
  void addScriptToEffect(Clip& effect);

  /// For a round drawn afresh from its whole range, not from what is left: runs `draw` again for
  /// as long as what it gives equals what it gave for a round before in this practice, so that no
  /// round shows again what one has shown. `draw` makes the random draws alone and gives what tells
  /// its round apart, such as the frames to show or the question. Throws when it finds nothing new.
  void drawUnlikeShown(const std::function<std::string()>& draw);

  /// Makes the loaded sound the round's prompt, and plays it.
  void playTip(const std::string& id);
  /// The same for sounds joined into one sentence.
  void playTip(const std::vector<std::string>& ids);

  int _totalRoundNum = 0;
  /// From 1.
  int _currentRoundNum = 1;
  // The prompt under way; both stop when the round ends.
  SoundUnit _tipSound;
  std::optional<SoundMerge> _tipSound_M;

  // For subclasses: what is still to be drawn, the prompts, and the index drawn last.
  std::vector<int> _frames;
  std::vector<int> _indexs;
  std::vector<std::string> _tipTexts;
  std::vector<SoundUnit> _tipSounds;
  int _index = 0;

 private:
  void AbstractIndeControl() final;
  std::any overData() final;

  /// Gives the ids of what it has queued.
  std::vector<std::string> queueFeedback(const std::string& kind, int count,
                                         const std::optional<std::string>& url);
  void giveFeedback(const std::vector<std::string>& soundIds, Clip* effect, const char* label);
  void endRound(Clip* effect);
  void stopTip();
  void leave();

  int _score = 0;
  Millis _initTimer = 0;
  std::vector<std::string> _rightSounds;
  std::vector<std::string> _wrongSounds;
  SoundUnit _feedbackSound;
  /// What `drawUnlikeShown` has given since the practice began.
  std::set<std::string> _drawn;
  /// The registered feedback clips.
  std::vector<Ptr<Clip>> _testAry;
};

}  // namespace app::module_Math::GamemodelUI::courses
