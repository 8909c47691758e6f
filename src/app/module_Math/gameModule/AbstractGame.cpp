/*
 * Moves a game between its panels and phases and calls the derived game's hooks at each change.
 * `AbstractControl` readies the sounds, lets the game set itself up, takes the panels off and
 * shows the start panel; clicks then lead through `enterPlay` into play. A game ends through
 * `finishGame`, whose hook calls `fasong` to upload the score and bring up the result panel. The
 * ranking opens from the start or result panel and requests one page at a time.
 */
#include "app/module_Math/gameModule/AbstractGame.h"

#include "app/com/conf/Global.h"
#include "app/com/data/CmdRequset_Math.h"
#include "app/com/utils/UtilHelp.h"
#include "app/core/UIEvent.h"
#include "app/module_Math/gameModule/GameReports.h"

namespace app::module_Math::gameModule {
namespace {

constexpr const char* startPanel = "gameStart_mc";
constexpr const char* helpPanel = "help_mc";
constexpr const char* difficultyPanel = "ndxz_mc";
constexpr const char* pauseButton = "exit_btn";
constexpr const char* pausePanel = "zttc_mc";
constexpr const char* resultPanel = "gameOver_mc";
constexpr const char* rankingBoard = "phb_mc";

constexpr const char* resultId = "announceResults_xml";
constexpr const char* rankingId = "getRankingListData_xml";

// Frames of the `horn` clip. Its current frame is itself the record of whether the music is on,
// and both `onHorn` and `resumeMusic` read it.
constexpr int musicOff = 1, musicOn = 2;

struct Difficulty {
  std::string name;
};

}  // namespace

std::string& AbstractGame::_state() {
  return perRun<Difficulty>().name;
}

// An effect's name gives both its path and its id: "right" in game 3 loads
// `/gameModule/game3/right` as "rightSound", the id that `AbstractControl` looks up.
void AbstractGame::queueFiles(int game, std::initializer_list<const char*> effects,
                              const std::string& tick) {
  const std::string path = concat("/gameModule/game", game);
  addScreenMovie(path);
  addSound(path + "/bgm", GAMEBACK_SOUND);
  addSound(tick, TIME_SOUND);
  for (const char* effect : effects) {
    addSound(concat(path, '/', effect), concat(effect, "Sound"));
  }
}

void AbstractGame::AbstractControl() {
  for (const auto& [slot, id] : {std::pair{&_gameBackSound, GAMEBACK_SOUND},
                                 {&_timeSound, TIME_SOUND},
                                 {&_rightSound, "rightSound"},
                                 {&_wrongSound, "wrongSound"},
                                 {&_gunSound, "gunSound"},
                                 {&_clickSound, "clickSound"}}) {
    *slot = SoundUnit(_loader->getSound(id));
  }
  _ui->clip("horn").stopAt(musicOn);
  addEvent(_ui->clip("horn"), events::click, &AbstractGame::onHorn);
  _gameBackSound.play(0, forever);
  // Going to the background silences every sound; the horn still says the music is on.
  addEvent(Global().MainStage, core::UIEvent::SYS_ACTIVATE, &AbstractGame::resumeMusic);

  // Has to run before the panels are wired, because it sets `_ndxz`, which tells whether there is
  // a difficulty panel to wire.
  AbstractGameInit();

  const auto wire = [this](const char* panel, auto handler) {
    addEvent(_ui->clip(panel), events::click, handler);
    hidePanel(panel);
  };
  wire(startPanel, &AbstractGame::onStartPanel);
  wire(helpPanel, &AbstractGame::onHelpPanel);
  wire(pauseButton, &AbstractGame::onPauseButton);
  wire(pausePanel, &AbstractGame::onPausePanel);
  wire(resultPanel, &AbstractGame::onResultPanel);
  wire(rankingBoard, &AbstractGame::onRankingBoard);
  if (_ndxz) {
    wire(difficultyPanel, &AbstractGame::onDifficultyPanel);
  }
  showPanel(startPanel);
}

// Finds the panel by name even while it is off the stage, which is how a hidden panel can be put
// back.
void AbstractGame::showPanel(const char* name) {
  _ui->addChild(_ui->clip(name));
}

void AbstractGame::hidePanel(const char* name) {
  _ui->removeChild(_ui->clip(name));
}

// Callers run their hook after this, so the phase is already `Playing` and a hook that ends the
// game at once gets through `finishGame`.
void AbstractGame::enterPlay(const char* panel) {
  hidePanel(panel);
  showPanel(pauseButton);
  _phase = Phase::Playing;
}

void AbstractGame::onStartPanel(PointerEvent& event) {
  const std::string& name = event.object().name();
  if (name == "play_btn") {
    enterPlay(startPanel);
    AbstractGameStart();
  } else if (name == "help_btn" || name == "ndxz_btn") {
    hidePanel(startPanel);
    showPanel(name == "help_btn" ? helpPanel : difficultyPanel);
  } else if (name == "ph_btn") {
    openRanking();
  } else if (name == "return_btn") {
    leave();
  }
}

void AbstractGame::onDifficultyPanel(PointerEvent& event) {
  if (event.object().name() == "return_btn") {
    hidePanel(difficultyPanel);
    showPanel(startPanel);
  } else if (event.object().isButton()) {
    // Stored before the start hook runs, so that the hook can read the chosen difficulty. Clicks
    // on anything in the panel that is not a button are ignored.
    _state() = event.object().name();
    enterPlay(difficultyPanel);
    AbstractGameStart();
  }
}

void AbstractGame::onHelpPanel(PointerEvent& event) {
  if (event.object().name() == "play_btn") {
    enterPlay(helpPanel);
    AbstractGameStart();
  } else if (event.object().name() == "return_btn") {
    hidePanel(helpPanel);
    showPanel(startPanel);
  }
}

void AbstractGame::onPauseButton() {
  // The button stays up until the result panel appears, so a click can still come when the game is
  // paused or over; the check keeps that from suspending the board.
  if (_phase == Phase::Playing) {
    _phase = Phase::Paused;
    showPanel(pausePanel);
    AbstractGameSuspend();
  }
}

void AbstractGame::onPausePanel(PointerEvent& event) {
  if (event.object().name() == "return_btn") {
    enterPlay(pausePanel);
    AbstractGameContinue();
  } else if (event.object().name() == "exit_btn") {
    leave();
  }
}

void AbstractGame::onResultPanel(PointerEvent& event) {
  const std::string& name = event.object().name();
  if (name == "return_btn") {
    enterPlay(resultPanel);
    // `finishGame` has emptied `_game`, so this hook has to attach the callbacks of the new game
    // again.
    AbstractGameAgain();
  } else if (name == "ph_btn") {
    openRanking();
  } else if (name == "exit_btn") {
    leave();
  }
}

// `_pageNum` is 0 until a first reply has come, so `x_btn` does nothing before that. With 3 pages,
// it works on pages 1 and 2.
void AbstractGame::onRankingBoard(PointerEvent& event) {
  const std::string& name = event.object().name();
  if (name == "s_btn" && _page > 1) {
    requestPage(_page - 1);
  } else if (name == "x_btn" && _page < _pageNum) {
    requestPage(_page + 1);
  } else if (name == "return_btn") {
    hidePanel(rankingBoard);
    _page = 1;
    _ui->clip(rankingBoard).clip("mc_mc").stopAt(1);
  }
}

void AbstractGame::onHorn() {
  Clip& horn = _ui->clip("horn");
  if (horn.frame() == musicOff) {
    horn.stopAt(musicOn);
    _gameBackSound.play(0, forever);
  } else {
    horn.stopAt(musicOff);
    _gameBackSound.stop();
  }
}

void AbstractGame::resumeMusic() {
  if (_ui->clip("horn").frame() == musicOn) {
    // Stopped first, so that music which is still playing is not doubled.
    _gameBackSound.stop();
    _gameBackSound.play(0, forever);
  }
}

// The hook comes before `exit`, while the game still has its screen to clean up.
void AbstractGame::leave() {
  UtilHelp::stopAllSound();
  AbstractGameCleared();
  exit();
}

void AbstractGame::leaveAfterFailure() {
  _gameBackSound.stop();  // It starts before the movie is on the stage.
  AbstractGUI::leaveAfterFailure();
}

void AbstractGame::setScores(int scores) {
  _scores = scores;
  _ui->text("scores_txt").setNumber(scores);
}

void AbstractGame::stopFeedbackSounds() {
  _rightSound.stop();
  _wrongSound.stop();
}

// The text field is the store of the remaining seconds: `time` reads them back from it. Starting
// `_time` is left to the game.
void AbstractGame::prepareCountdown(int seconds) {
  _ui->text("djs_txt").setNumber(seconds);
  _time.reset();
  releaseCountdown();
}

void AbstractGame::holdCountdown() {
  _time.off(Timer::tick, _game);
}

void AbstractGame::releaseCountdown() {
  // Removes an earlier handler first, so that releasing twice does not make each tick count for
  // two seconds.
  holdCountdown();
  _time.on(Timer::tick, _game, [this] { time(); });
}

// "3" becomes 2, and "1" becomes 0 and ends the game. Text that is no number is taken as 0, and
// the lower bound keeps it there, so that ends the game too.
void AbstractGame::time() {
  _timeSound.play();
  TextField& field = _ui->text("djs_txt");
  const int left = std::max(parseInteger(field.text()).value_or(0) - 1, 0);
  field.setNumber(left);
  if (left == 0) {
    finishGame();
  }
}

// The clip's frame is the count of lost lives. With four frames, starting on frame 1, the third
// loss reaches frame 4 and returns true.
bool AbstractGame::loseLife() {
  Clip& lives = _ui->clip("deng_mc");
  lives.stopAt(lives.frame() + 1);
  return lives.frame() == lives.frameCount();
}

void AbstractGame::finishGame() {
  // The phase changes before the hook runs, so a second cause in the same moment, such as the last
  // life going as time runs out, finds `Ended` and does nothing. A paused game cannot end here
  // either.
  if (_phase == Phase::Playing) {
    _phase = Phase::Ended;
    _game.reset();
    AbstractGameOver();
  }
}

void AbstractGame::fasong() {
  _loader->LibAdd(CmdRequset_Math::gameOver(_scores, _id), {resultId});
  _loader->LibStart([this] { showResult(); });
}

// A missing reply is passed on as an empty optional, so the panel appears with the player's own
// score in any case.
void AbstractGame::showResult() {
  const std::optional<Json> reply = _loader->getCMD(resultId);
  hidePanel(pauseButton);
  showPanel(resultPanel);
  fillResult(_ui->clip(resultPanel), _scores, reply);
}

void AbstractGame::openRanking() {
  showPanel(rankingBoard);
  requestPage(1);
}

void AbstractGame::requestPage(int page) {
  // Recorded before loading, because `showPage` takes the page from here when the reply arrives.
  // The board is meanwhile filled from an empty `Json`, so it does not wait for the server.
  _page = page;
  Clip& board = _ui->clip(rankingBoard);
  board.clip("mc_mc").stopAt(page);
  fillRanking(board, page, Json());
  _loader->LibAdd(CmdRequset_Math::gameRankingList(page, _id), {rankingId});
  _loader->LibStart([this] { showPage(); });
}

// Without a reply, the board and `_pageNum` stay as they are. A `PageCount` that is missing or out
// of range counts as 0, which stops paging forward.
void AbstractGame::showPage() {
  if (const std::optional<Json> reply = _loader->getCMD(rankingId)) {
    const Json& data = field(*reply, "Data");
    _pageNum = integerOf(field(data, "PageCount"), 0, INT_MAX).value_or(0);
    fillRanking(_ui->clip(rankingBoard), _page, field(data, "Toplist"));
  }
}

}  // namespace app::module_Math::gameModule
