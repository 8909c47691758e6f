/*
 * Judges the choice by its button, as the base does, and adds movement on one level. There each
 * round gives the objects random speeds, and a listener on the loop's frame event moves, turns and
 * bounces them. The speed is attached to the display object itself, so the round's start and the
 * frame step share it without a separate list.
 */
#include "app/module_Math/logicModule/logicGames/logicGame2/LogicGameUI.h"

#include "platform/base/Random.h"

namespace app::module_Math::logicModule::logicGames::logicGame2 {
namespace {

constexpr int rollingLevel = 2;
// A frame.
constexpr double minSpeed = 3;
constexpr double maxSpeed = 10;
constexpr double spinDegrees = 15;

struct Motion {
  Point speed;
};

double randomSpeed() {
  // The size is drawn first and the direction second, so a speed is never near 0. A fraction of
  // 0.5 gives 3 + 7 * 0.5 = 6.5, which then becomes 6.5 or -6.5.
  const double speed = minSpeed + (maxSpeed - minSpeed) * randomFraction();
  return randomFraction() < 0.5 ? -speed : speed;
}

/// On one axis: puts back what has passed a wall, and turns it round.
void bounce(double& centre, double& speed, double extent, double nearWall, double farWall) {
  // The centre has to stay half an extent away from either wall. With walls at 0 and 100, an
  // extent of 20 and a speed of 6, a centre at 94 is put back to 90 and the speed becomes -6. A
  // centre exactly at 90 is left alone.
  const double inside = std::max(nearWall + extent / 2, std::min(centre, farWall - extent / 2));
  if (inside != centre) {
    centre = inside;
    speed = -speed;
  }
}

}  // namespace

void LogicGameUI::AbstractPracticeInit() {
  selectBoard(_ui->clip("mc"));
  addScriptToEffect(effect());
  if (_level == rollingLevel) {
    addEvent(Loop::current(), events::frame, &LogicGameUI::rollObjects);
  }
  AbstractLogicGame::AbstractPracticeInit();
}

void LogicGameUI::AbstractPracticeStart() {
  AbstractLogicGame::AbstractPracticeStart();
  if (_level == rollingLevel) {
    for (const auto& object : _currentMC->clip("objs_mc").children()) {
      object->attached<Motion>().speed = {randomSpeed(), randomSpeed()};
    }
  }
}

void LogicGameUI::rollObjects() {
  const Clip& objects = _currentMC->clip("objs_mc");
  // In the objects' own space, so that the stage's size does not matter.
  const Rect frame = _ui->child("kuang_mc").boundsIn(objects);
  for (const auto& object : objects.children()) {
    Point& speed = object->attached<Motion>().speed;
    object->setRotation(std::fmod(object->rotation() + spinDegrees, 360));
    Point centre = object->position() + speed;
    bounce(centre.x, speed.x, object->width(), frame.x, frame.right());
    bounce(centre.y, speed.y, object->height(), frame.y, frame.bottom());
    object->setPosition(centre);
  }
}

}  // namespace app::module_Math::logicModule::logicGames::logicGame2
