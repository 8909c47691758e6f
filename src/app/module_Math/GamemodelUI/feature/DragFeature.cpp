/*
 * Lets one object at a time be dragged, and tells by its alpha whether it was dropped in the box.
 * A press starts the stage's drag and the listeners of the gesture; each move checks the bounds
 * and sets the alpha; the release reads that alpha and either enters the object in `_ary` or sends
 * it home. `getResult` compares `_ary` with what belongs there.
 */
#include "app/module_Math/GamemodelUI/feature/DragFeature.h"

#include "platform/display/Stage.h"

namespace app::module_Math::GamemodelUI::feature {
namespace {

constexpr double inBoxAlpha = 0.5;

/// Kept on the object, so that it outlives the interaction.
struct Home {
  std::optional<Point> position;
};

/// Flush edges count, also after the rounding of a scaled stage.
bool holds(Rect outer, Rect inner) {
  return outer.grown(1e-6).contains(inner);
}

}  // namespace

DragFeature::DragFeature(std::vector<Object> objects, DisplayObject& box,
                         std::optional<Rect> bounds)
    : _objects(std::move(objects)), _box(share(box)), _bounds(bounds) {
  for (const Object& object : _objects) {
    DisplayObject* clip = object.clip.get();
    auto& home = clip->attached<Home>().position;
    // Only the first interaction records the place. A later one finds it set and moves the object
    // back there, even out of the box.
    home = home.value_or(clip->position());
    clip->setPosition(*home);
    clip->setAlpha(1);
    clip->setHandCursor(true);
    clip->on(events::press, *this, &DragFeature::onPress);
  }
}

bool DragFeature::getResult() const {
  return std::ranges::all_of(_objects, [this](const Object& object) {
    // An object fails the test if it is in the box and does not belong there, or belongs there and
    // is missing. With no objects the result is true.
    return object.belongsInBox == (std::ranges::find(_ary, object.clip) != _ary.end());
  });
}

void DragFeature::cleared() {
  letGo();
  end();
}

void DragFeature::onPress(PointerEvent& event) {
  // If a press comes while an object is still held, that object is dropped first, just as by a
  // release.
  if (_currentObj) {
    onRelease();
  }
  _currentObj = share(event.listened());
  // Set before any move, so that a first move across the bounds has a place to go back to.
  _lastPosition = _currentObj->position();
  Stage& stage = Stage::current();
  stage.startDrag(*_currentObj);
  _currentObj->on(events::dragMove, _gesture, [this] { onDrag(); });
  // On the stage, because the pointer need not be over the object when it lets go.
  stage.on(events::release, _gesture, [this] { onRelease(); });
  stage.on(events::pointerLeft, _gesture, [this] { onRelease(); });
}

void DragFeature::onDrag() {
  const Rect extent = _currentObj->stageBounds();
  if (_bounds && !holds(*_bounds, extent)) {
    // The alpha is still that of the last position within the bounds, so the release below judges
    // the object by the place it returns to.
    _currentObj->setPosition(_lastPosition);
    onRelease();
    return;
  }
  _lastPosition = _currentObj->position();
  _currentObj->setAlpha(holds(_box->stageBounds(), extent) ? inBoxAlpha : 1);
}

void DragFeature::onRelease() {
  // An object picked up from the box is already listed; without this, dropping it there again
  // would enter it twice.
  std::erase(_ary, _currentObj);
  // `onDrag` left the alpha at 0.5 if the object lay in the box. A press without a move keeps the
  // alpha from before, so the object stays in or goes home as it was.
  if (_currentObj->alpha() < 1) {
    _ary.push_back(_currentObj);
  } else {
    _currentObj->setPosition(*_currentObj->attached<Home>().position);
  }
  letGo();
}

void DragFeature::letGo() {
  // Only a drag of this object is stopped, and only while there is a stage, since the destructor
  // comes here too.
  if (_currentObj && Stage::exists() && Stage::current().dragged() == _currentObj) {
    Stage::current().stopDrag();
  }
  _currentObj = nullptr;
  _gesture.reset();
}

}  // namespace app::module_Math::GamemodelUI::feature
