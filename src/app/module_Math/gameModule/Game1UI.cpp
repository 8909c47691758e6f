/*
 * Shows two numbers and a result and waits for the operator that fits between them. nextQuestion()
 * draws an equation and opens the pad for one answer, and onPad() judges it and starts the
 * mascot's right or wrong animation. The end of that animation raises NEXTLEVEL, which leads back
 * to nextQuestion(). The countdown is held only while a right answer is celebrated.
 */
#include "app/module_Math/gameModule/Game1UI.h"

#include "app/com/event/UIEvent.h"
#include "facts/com/utils/Arithmetic.h"
#include "platform/base/Random.h"

namespace app::module_Math::gameModule {
namespace {

using com::event::UIEvent;

struct Operator {
  std::string_view sign;
  std::string_view button;
  /// Its frame of "fh_mc".
  int frame;
  // Division is checked by multiplying back, so 7 ÷ 2 = 3 does not pass as true through
  // whole-number rounding, and a zero divisor fails.
  bool (*holds)(int a, int b, int result);
};

constexpr Operator operators[] = {
    {"+", "jia_btn", 2, [](int a, int b, int result) { return a + b == result; }},
    {"-", "jian_btn", 3, [](int a, int b, int result) { return a - b == result; }},
    {"×", "cheng_btn", 4, [](int a, int b, int result) { return a * b == result; }},
    {"÷", "chu_btn", 5, [](int a, int b, int result) { return b != 0 && a == b * result; }},
};

const Operator* operatorOf(std::string_view button) {
  const auto* found = std::ranges::find(operators, button, &Operator::button);
  // Null means that the click hit something on the pad that is no operator button.
  return found == std::end(operators) ? nullptr : found;
}

GeneratedQuestion drawEquation() {
  // Gives 1 to 4: a fraction of 0 becomes 0.5, which rounds up to 1, and one just below 1 becomes
  // nearly 4.4, which rounds to 4.
  switch (std::lround(randomFraction() * 3.9 + 0.5)) {
    case 1:
      return Arithmetic::fun3(9);
    case 2:
      return Arithmetic::fun1(50);
    case 3:
      return Arithmetic::fun2(50);
    default:
      return Arithmetic::fun4(9);
  }
}

// The mascot's frames.
constexpr int rightStart = 40, rightEnd = 82, wrongStart = 83, wrongEnd = 134;

}  // namespace

std::vector<std::string> Game1UI::rightButtonsOf(const GeneratedQuestion& equation) {
  std::vector<std::string> buttons;
  for (const Operator& candidate : operators) {
    if (candidate.holds(equation.whole(0), equation.whole(1), equation.whole(2))) {
      // Several operators can fit, as 2 and 2 make 4 with both + and ×. The drawn one goes to the
      // front because onPad() shows the front one after a wrong answer.
      const bool isDrawn = candidate.sign == equation.operators.front();
      buttons.emplace(isDrawn ? buttons.begin() : buttons.end(), candidate.button);
    }
  }
  return buttons;
}

void Game1UI::AbstractAdd() {
  queueFiles(1, {"right", "wrong"});
}

void Game1UI::AbstractGameInit() {
  _id = 1001;
  setScores(0);
  prepareCountdown(60);
  for (const char* field : {"num1_txt", "num2_txt", "num3_txt"}) {
    _ui->text(field).setText("");
  }
  _ui->clip("fh_mc").stopAt(1);
  _ui->clip("jsq_mc").setInput(false);
  _rightButton.clear();

  Clip* doudou = &_ui->clip("doudou");
  doudou->playFrom(1);
  doudou->on(UIEvent::NEXTLEVEL, _game, [this] { nextQuestion(); });
  for (const int frame : {rightEnd, wrongEnd}) {
    doudou->setFrameScript(frame, _game, [doudou] {
      doudou->raise(UIEvent::NEXTLEVEL);
      doudou->playFrom(1);
    });
  }
}

void Game1UI::AbstractGameStart() {
  _ui->clip("jsq_mc").setInput(true);
  nextQuestion();
  _time.start();
}

void Game1UI::AbstractGameSuspend() {
  stopFeedbackSounds();
  _time.stop();
  _ui->clip("jsq_mc").setInput(false);
  // This also holds back the next question, which the mascot's animation brings on.
  _ui->clip("doudou").stop();
}

void Game1UI::AbstractGameContinue() {
  _time.start();
  _ui->clip("jsq_mc").setInput(true);
  _ui->clip("doudou").play();
}

void Game1UI::AbstractGameAgain() {
  stopFeedbackSounds();
  AbstractGameInit();
  AbstractGameStart();
}

void Game1UI::AbstractGameOver() {
  _time.stop();
  _ui->clip("jsq_mc").setInput(false);
  fasong();
}

void Game1UI::randomQuestion() {
  const GeneratedQuestion equation = drawEquation();
  for (int index = 0; index < 3; ++index) {
    _ui->text(concat("num", index + 1, "_txt")).setNumber(equation[index]);
  }
  _rightButton = rightButtonsOf(equation);
  // Frame 1 comes before the four sign frames, so the sign of the last answer disappears.
  _ui->clip("fh_mc").stopAt(1);
}

void Game1UI::nextQuestion() {
  randomQuestion();
  _ui->clip("jsq_mc").on(events::click, *this, &Game1UI::onPad);
  releaseCountdown();
}

void Game1UI::onPad(PointerEvent& event) {
  const Operator* pressed = operatorOf(event.object().name());
  if (!pressed) {
    return;
  }
  // One answer per question: the pad stays deaf until nextQuestion() listens again. A click beside
  // the buttons has returned above and does not use up the try.
  _ui->clip("jsq_mc").off(events::click, *this);
  if (std::ranges::find(_rightButton, pressed->button) != _rightButton.end()) {
    holdCountdown();
    _rightSound.play();
    _ui->clip("fh_mc").stopAt(pressed->frame);
    setScores(_scores + 1);
    _ui->clip("doudou").playFrom(rightStart);
  } else {
    _wrongSound.play();
    // Needs a non-empty list, so it relies on the drawn equation being true for its own operator.
    _ui->clip("fh_mc").stopAt(operatorOf(_rightButton.front())->frame);
    _ui->clip("doudou").playFrom(wrongStart);
  }
}

}  // namespace app::module_Math::gameModule
