/*
 * Lets a tile be dragged and puts it back afterwards. A press lifts it above its siblings and
 * starts a stage drag; the release ends the drag, raises the test event while the tile still lies
 * where it was dropped, then restores its place and depth.
 */
#include "app/module_Math/gameModule/Digit.h"

#include "app/com/conf/Global.h"

namespace app::module_Math::gameModule {

Digit::Digit(Clip& mc) : _mc(share(mc)), _point(mc.position()), _index(mc.parent()->indexOf(mc)) {
  startMovement();
}

void Digit::startMovement() {
  _mc->on(events::press, *this, &Digit::onPress);
}

void Digit::stopMovement() {
  _mc->off(events::press, *this);
}

void Digit::cleared() {
  stopMovement();
  endDrag();
  goHome();
}

void Digit::onPress() {
  _mc->parent()->addChild(_mc);
  Global().MainStage.startDrag(*_mc);
  // On the stage, so that the drag also ends when something has come between finger and tile.
  Global().MainStage.on(events::release, *this, &Digit::onRelease);
}

void Digit::onRelease() {
  endDrag();
  _mc->raise(test);
  goHome();
}

void Digit::endDrag() {
  Stage& stage = Global().MainStage;
  stage.off(events::release, *this);
  // cleared() may run for a tile that is not held, and must not end another's drag.
  if (stage.dragged() == _mc) {
    stage.stopDrag();
  }
}

void Digit::goHome() {
  _mc->setPosition(_point);
  _mc->parent()->addChildAt(_mc, _index);
}

}  // namespace app::module_Math::gameModule
