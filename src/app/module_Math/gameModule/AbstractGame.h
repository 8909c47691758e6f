// The frame of every game: the panels around play, the music button, the countdown, the score
// upload and the ranking. A game supplies its board through seven hooks.
#pragma once

#include "app/com/utils/utils_math/SoundUnit.h"
#include "app/core/Math_core/AbstractGUI.h"
#include "platform/base/Text.h"

namespace app::module_Math::gameModule {

class AbstractGame : public core::Math_core::AbstractGUI {
 public:
  using AbstractGUI::AbstractGUI;

 protected:
  static constexpr const char* GAMEBACK_SOUND = "$gameBackSound";
  static constexpr const char* TIME_SOUND = "$timeSound";

  /// The name of the difficulty button pressed last, in whichever game; empty before the first.
  static std::string& _state();

  /// Sets `_id` and `_ndxz`, and resets the board.
  virtual void AbstractGameInit() {}
  virtual void AbstractGameStart() {}
  virtual void AbstractGameSuspend() {}
  virtual void AbstractGameContinue() {}
  virtual void AbstractGameAgain() {}
  /// Stops the board and calls `fasong`. Reached through `finishGame`.
  virtual void AbstractGameOver() {}
  /// The screen is about to be left; the frame stops the sounds.
  virtual void AbstractGameCleared() {}
  virtual void onHorn();

  void AbstractControl() final;
  void leaveAfterFailure() override;

  /// Queues the movie, the music, the tick and the game's own `effects`: "right", "gun", ...
  void queueFiles(int game, std::initializer_list<const char*> effects,
                  const std::string& tick = "/time");
  void setScores(int scores);
  void stopFeedbackSounds();

  /// Shows the seconds; they count down while `_time` runs.
  void prepareCountdown(int seconds);
  /// `_time` runs on, but its ticks do not count until the countdown is released.
  void holdCountdown();
  void releaseCountdown();
  /// Moves the lives clip on, and tells whether that was the last life.
  bool loseLife();

  /// Ends a running game for good: `_game` falls silent and `AbstractGameOver` runs, once.
  void finishGame();
  /// Uploads the score, then shows the result panel.
  void fasong();

  int _id = 0;
  int _scores = 0;
  /// The game has a difficulty panel.
  bool _ndxz = false;
  Timer _time{1000};
  /// Owns the callbacks of one game, from its `AbstractGameInit` to its end.
  Scope _game{*this};
  SoundUnit _gameBackSound;
  SoundUnit _timeSound;
  SoundUnit _rightSound;
  SoundUnit _wrongSound;
  SoundUnit _gunSound;
  SoundUnit _clickSound;

 private:
  enum class Phase { Menu, Playing, Paused, Ended };

  void showPanel(const char* name);
  void hidePanel(const char* name);
  void onStartPanel(PointerEvent& event);
  void onDifficultyPanel(PointerEvent& event);
  void onHelpPanel(PointerEvent& event);
  void onPauseButton();
  void onPausePanel(PointerEvent& event);
  void onResultPanel(PointerEvent& event);
  void onRankingBoard(PointerEvent& event);
  /// Takes `panel` away and puts the pause button up.
  void enterPlay(const char* panel);
  void leave();
  void resumeMusic();

  void time();
  void showResult();
  void openRanking();
  void requestPage(int page);
  void showPage();

  Phase _phase = Phase::Menu;
  int _page = 1;
  int _pageNum = 0;
};

}  // namespace app::module_Math::gameModule
