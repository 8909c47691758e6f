/*
 * A clicked choice flies towards destMC, and the answer is judged when the two first overlap, not
 * when the flight ends. Meanwhile a listener on the frame event keeps all four pictures pulsing or
 * turning. Both flights are tied to _flight, so resetting that scope ends the one under way.
 */
#include "app/module_Math/logicModule/logicGames/logicGame4/LogicGameUI.h"

#include "platform/tween/Tween.h"

namespace app::module_Math::logicModule::logicGames::logicGame4 {
namespace {

constexpr std::string_view choices[] = {"rightMC", "wrongMC1", "wrongMC2"};
constexpr std::string_view pictures[] = {"destMC", "rightMC", "wrongMC1", "wrongMC2"};
constexpr double smallestScale = 0.7;
constexpr double turnDegrees = 5;
constexpr Timing flightOut{500};
constexpr Timing flightHome{200};

/// Moves the object and nothing else, since it goes on pulsing or turning on its way.
void fly(Tie owner, Timing timing, DisplayObject& object, Point to, const Action& onStep = {}) {
  // The start is taken once, and each step is measured from it. From x = 0 to x = 200, a progress
  // of 0.25 gives x = 50.
  tween(std::move(owner), timing,
        [object = share(object), from = object.position(), to, onStep](double progress) {
          object->setPosition(from + (to - from) * progress);
          if (onStep) {
            onStep();
          }
        });
}

}  // namespace

void LogicGameUI::AbstractPracticeInit() {
  selectBoard(_ui->clip("mc"));
  addScriptToEffect(effect());
  addEvent(Loop::current(), events::frame, _level == 1 ? &LogicGameUI::pulse : &LogicGameUI::turn);
  AbstractLogicGame::AbstractPracticeInit();
}

void LogicGameUI::AbstractPracticeStart() {
  AbstractLogicGame::AbstractPracticeStart();
  for (const auto name : choices) {
    DisplayObject& choice = _currentMC->child(name);
    choice.setHandCursor(true);
    // The last round may have hidden the right picture or left a choice away from its home, so
    // both visibility and position are restored.
    choice.setVisible(true);
    choice.setPosition(homeOf(choice));
  }
  _currentMC->clip("destMC").stopAt(1);
}

void LogicGameUI::AbstractClickEvent(PointerEvent& event) {
  DisplayObject& choice = event.object();
  if (std::ranges::count(choices, choice.name()) == 0) {
    return;
  }
  // No second choice may start while one is flying, since they would share _flight.
  _ui->setInput(false);
  fly(_flight, flightOut, choice, _currentMC->child("destMC").position(), [this, &choice] {
    if (choice.bounds().overlaps(_currentMC->child("destMC").bounds())) {
      arrive(choice);
    }
  });
}

void LogicGameUI::arrive(DisplayObject& choice) {
  // Ending the flight first keeps later steps from judging the same choice again, and frees the
  // scope for the way home.
  _flight.reset();
  if (choice.name() == "rightMC") {
    choice.setVisible(false);
    _currentMC->clip("destMC").stopAt(2);
    right(effect());
  } else {
    fly(_flight, flightHome, choice, homeOf(choice));
    wrong(effect());
  }
}

void LogicGameUI::pulse() {
  const double scale = _currentMC->child("destMC").scaleX() + _scale;
  // The step turns round at either limit, and the clamp keeps the scale within them. At 0.72 with
  // a step of -0.03 the sum is 0.69: the pictures are drawn at 0.7, and the next frame gives 0.73.
  if (scale >= 1 || scale <= smallestScale) {
    _scale = -_scale;
  }
  // All four take the scale worked out from destMC, so the choices keep in step with the shadow.
  for (const auto name : pictures) {
    _currentMC->child(name).setScale(std::clamp(scale, smallestScale, 1.0));
  }
}

void LogicGameUI::turn() {
  for (const auto name : pictures) {
    DisplayObject& picture = _currentMC->child(name);
    // Each picture turns on from its own angle, so differences between them remain. 358 degrees
    // becomes 363 and is stored as 3.
    picture.setRotation(std::fmod(picture.rotation() + turnDegrees, 360));
  }
}

}  // namespace app::module_Math::logicModule::logicGames::logicGame4
