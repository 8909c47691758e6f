/*
 * Moves a numbered clip round the board and reports when its last animation is over. The
 * constructor centres it, draws a speed and subscribes step to the frame event. The scope _moving
 * holds that subscription, so resetting it halts the prey. After right, the clip's deleteObj event
 * reaches the owner through onDelete, unless cleared has removed the listener.
 */
#include "app/module_Math/gameModule/Prey.h"

#include "app/module_Math/gameModule/GameBoard.h"
#include "facts/com/utils/UtilRandom.h"
#include "platform/base/Text.h"
#include "platform/display/TextField.h"

namespace app::module_Math::gameModule {
namespace {

constexpr EventType<> deleteObj{"deleteObj"};
constexpr int topSpeed = 5;

/// One step along an axis on which positions up to `limit` are inside the board.
double stepAlong(double position, int& speed, double limit) {
  constexpr double rebound = 5;
  position += speed;
  if (position >= 0 && position <= limit) {
    return position;
  }
  // With a limit of 1000, a step of 5 from 998 gives 1003, which is outside: the speed becomes -5
  // and the position 995.
  speed = -speed;
  return position < 0 ? rebound : limit - rebound;
}

}  // namespace

Prey::Prey(Ptr<Clip> mc, std::function<void(Prey&)> onDelete) : _mc(std::move(mc)) {
  setName("prey");
  addChild(_mc);
  _mc->on(deleteObj, *this, [this, onDelete = std::move(onDelete)] { onDelete(*this); });
  // The clip has to be a child by now, or the local bounds would not include it.
  setPosition(gameBoard.centre() - localBounds().centre());
  launch();
  startMovement();
}

void Prey::launch() {
  // A speed of 0 on either axis is refused, so the prey always moves on both.
  do {
    _vx = UtilHelp::getRounded(topSpeed, -topSpeed);
    _vy = UtilHelp::getRounded(topSpeed, -topSpeed);
  } while (_vx == 0 || _vy == 0);
}

void Prey::updateAnswer(int answer, std::set<int>& testAry) {
  int distractor = 0;
  do {
    // For an answer of 4 the draw runs from -6 to 24. The insertion is tested last, so refused
    // numbers never enter testAry. The loop ends only if the range still has an unused number.
    distractor = UtilHelp::getRounded(answer + 20, answer - 10);
  } while (distractor < 0 || distractor == answer || !testAry.insert(distractor).second);
  setAnswer(distractor);
}

void Prey::setAnswer(int number) {
  _mc->text("wb_txt").setNumber(number);
}

int Prey::getAnswer() const {
  return parseInteger(_mc->text("wb_txt").text()).value_or(0);
}

void Prey::startMovement() {
  setVisible(true);
  Loop::current().on(events::frame, _moving, [this] { step(); });
}

void Prey::stopMovement() {
  setVisible(false);
  _moving.reset();
}

void Prey::right() {
  // A prey that has been hit takes no more input. Unlike stopMovement, this leaves it visible for
  // the animation.
  setInput(false);
  _moving.reset();
  _mc->playFrom("Right");
}

void Prey::wrong() {
  _mc->playFrom("Wrong");
}

void Prey::cleared() {
  _moving.reset();
  _mc->off(deleteObj, *this);
}

void Prey::step() {
  // The position is that of the top left corner, so the prey's own size is taken off the limits.
  const Size extent = size();
  setPosition({stepAlong(x(), _vx, gameBoard.width - extent.width),
               stepAlong(y(), _vy, gameBoard.height - extent.height)});
}

}  // namespace app::module_Math::gameModule
