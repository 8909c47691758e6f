/*
 * Runs a timed round in which one falling number has to land on the boy whose question it answers.
 * getTopic deals a question to each boy and gives the number one of their answers. A landing holds
 * the countdown, scores it and plays the boy's feedback frames; his upData event then releases the
 * clock and starts the next round. AbstractGameInit has to come before the other steps, because it
 * creates the Answer they dereference.
 */
#include "app/module_Math/gameModule/Game6UI.h"

#include "app/com/event/UIEvent.h"
#include "app/com/utils/UtilHelp.h"
#include "app/module_Math/gameModule/GameQuestions.h"

namespace app::module_Math::gameModule {
namespace {

constexpr EventType<> upData{"upData"};
constexpr double columnCentres[boyCount] = {215, 475, 775, 1044};
// A boy's frames; before them he asks his question.
constexpr int rightStart = 30, wrongStart = 80;

}  // namespace

void Game6UI::AbstractAdd() {
  queueFiles(6, {"right", "wrong"});
}

void Game6UI::AbstractGameInit() {
  _id = 1006;
  _ndxz = true;
  setScores(0);
  prepareCountdown(60);
  _ui->clip("deng_mc").stopAt(1);
  for (int number = 1; number <= boyCount; ++number) {
    Clip& boy = boyOf(*_ui, number);
    boy.playFrom(1);
    boy.attached<BoyValues>().centerX = columnCentres[number - 1];
    boy.text("pz_mc/tm_txt").setText("");
    boy.clip("pz_mc").setVisible(true);
    boy.on(upData, _game, [this] { onUpData(); });
  }
  TextField& falling = _ui->text("answer_txt");
  // A replay comes through here too: emplace destroys the former Answer before it builds the new
  // one.
  _answer.emplace(falling, *_ui);
  falling.on(com::event::UIEvent::UPDATESTATE, _game, [this](Event& event) { onLanding(event); });
}

void Game6UI::AbstractGameStart() {
  getTopic();
  _answer->goPlay();
  _time.start();
  UtilHelp::getFocusStage();
}

void Game6UI::AbstractGameSuspend() {
  hideBubbles();
  _answer->stopMovement();
  _time.stop();
}

void Game6UI::AbstractGameContinue() {
  for (int number = 1; number <= boyCount; ++number) {
    const Clip& boy = boyOf(*_ui, number);
    // A boy paused at frame 12 gets his bubble back at once; one at frame 35 is still showing
    // feedback and stays without it.
    boy.clip("pz_mc").setVisible(boy.frame() < rightStart);
  }
  _answer->startMovement();
  _time.start();
  UtilHelp::getFocusStage();
}

void Game6UI::AbstractGameAgain() {
  stopFeedbackSounds();
  AbstractGameInit();
  AbstractGameStart();
}

void Game6UI::AbstractGameOver() {
  _time.stop();
  hideBubbles();
  _answer->clear();
  fasong();
}

void Game6UI::AbstractGameCleared() {
  _answer.reset();
}

void Game6UI::getTopic() {
  std::vector<int> testArray;
  // Equal answers are dropped, so the number fits exactly one boy. After draws of 12, 12 and 20,
  // boy 1 holds 12 and boy 2 holds 20.
  while (testArray.size() < boyCount) {
    const GeneratedQuestion question = tableQuestion(_state());
    if (std::ranges::find(testArray, question.whole(2)) == testArray.end()) {
      testArray.push_back(question.whole(2));
      Clip& boy = boyOf(*_ui, static_cast<int>(testArray.size()));
      boy.text("pz_mc/tm_txt").setText(askedText(question));
      boy.attached<BoyValues>().answer = question.whole(2);
    }
  }
  _answer->setText(testArray[UtilHelp::getRounded(boyCount - 1)]);
}

void Game6UI::onLanding(Event& event) {
  const auto [isRight, boy] = std::any_cast<Answer::Landing>(event.data);
  // The feedback must not cost playing time; onUpData releases the clock again.
  holdCountdown();
  // Remembered so that onUpData can give the bubble back to this boy alone.
  _fo = share(*boy);
  _fo->clip("pz_mc").setVisible(false);
  (isRight ? _rightSound : _wrongSound).play();
  _fo->playFrom(isRight ? rightStart : wrongStart);
  if (isRight) {
    setScores(_scores + 10);
  } else if (loseLife()) {
    finishGame();
  }
}

void Game6UI::onUpData() {
  releaseCountdown();
  getTopic();
  _answer->newPlay();
  // Feedback that ends while the clock is stopped leaves the bubble hidden; after a pause,
  // AbstractGameContinue decides whether to show it.
  if (_fo && _time.isRunning()) {
    _fo->clip("pz_mc").setVisible(true);
  }
}

void Game6UI::hideBubbles() {
  for (int number = 1; number <= boyCount; ++number) {
    boyOf(*_ui, number).clip("pz_mc").setVisible(false);
  }
}

}  // namespace app::module_Math::gameModule
