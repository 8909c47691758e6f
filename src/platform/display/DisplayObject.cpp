/*
 * Gives a node its place in the tree, its pose and its event delivery. Questions about the stage
 * are answered by walking up the parents, and nothing is cached, so the answers hold right after a
 * move. Pose setters go through `takePose`, which marks the object as posed by code and notes the
 * change.
 */
#include "platform/display/DisplayObject.h"

#include "platform/display/Stage.h"

namespace platform {
namespace {

// One count per thread, so `liveObjects` tells of the calling thread alone.
thread_local int objectCount = 0;

}  // namespace

DisplayObject::DisplayObject(Ptr<const Drawable> drawable) : _drawable(std::move(drawable)) {
  ++objectCount;
}

DisplayObject::~DisplayObject() {
  --objectCount;
}

int DisplayObject::liveObjects() {
  return objectCount;
}

std::string DisplayObject::path() const {
  const std::string above = _parent ? _parent->path() : "";
  // Nameless objects leave no gap: "a", a nameless group and "b" give "a/b".
  return above.empty() || _name.empty() ? above + _name : above + "/" + _name;
}

bool DisplayObject::isOnStage() const {
  return Stage::exists() && isWithin(Stage::current());
}

bool DisplayObject::isSeen() const {
  for (const DisplayObject* object = this; object; object = object->_parent) {
    if (!object->isShown() || object->alpha() <= 0) {
      return false;
    }
    if (object->_parent == nullptr) {
      // The topmost object must be the stage, so a detached tree is never seen.
      return object->is<Stage>();
    }
  }
  return false;
}

bool DisplayObject::isWithin(const DisplayObject& ancestor) const {
  return this == &ancestor || (_parent && _parent->isWithin(ancestor));
}

void DisplayObject::removeFromParent() {
  if (_parent) {
    _parent->removeChild(*this);
  }
}

Pose& DisplayObject::takePose() {
  _posedByCode = true;
  display::noteChange();
  return _pose;
}

void DisplayObject::setScale(double x, double y) {
  takePose().scaleX = x;
  takePose().scaleY = y;
}

Rect DisplayObject::localBounds() const {
  const auto own = drawable();
  return own ? own->bounds() : Rect{};
}

Rect DisplayObject::boundsIn(const DisplayObject& space) const {
  // Goes up to the stage and down again by the inverse, so neither object need be an ancestor of
  // the other.
  return stageTransform().then(space.stageTransform().inverted()).map(localBounds());
}

void DisplayObject::setSize(Size size) {
  const Rect local = localBounds();
  // A local width of 50 set to 100 gives a scale of 2; an empty extent keeps its scale rather than
  // divide by zero.
  setScale(local.width > 0 ? size.width / local.width : scaleX(),
           local.height > 0 ? size.height / local.height : scaleY());
}

Transform DisplayObject::stageTransform() const {
  return _parent ? _pose.transform().then(_parent->stageTransform()) : _pose.transform();
}

DisplayObject::Hit DisplayObject::hitTest(Point point) {
  if (!_touchable || !covers(point)) {
    return {};
  }
  return {true, _partOfParent ? nullptr : this};
}

bool DisplayObject::covers(Point point) const {
  const auto own = drawable();
  return own && own->covers(point);
}

void DisplayObject::dispatch(Event& event) {
  // The route is fixed and held first: a listener may take any object on it off the stage.
  std::vector<Ptr<DisplayObject>> route{shared_from_this()};
  while (event.bubbles && route.back()->_parent) {
    route.push_back(route.back()->_parent->shared_from_this());
  }
  if (event.type == events::click.name && event.bubbles && isOnStage() &&
      isWithin(Stage::current().windowLayer())) {
    // Moves the topmost ancestor to the front: object, parent, stage becomes stage, object,
    // parent. The stage thus hears such a click first and can stop it.
    std::rotate(route.begin(), route.end() - 1, route.end());
  }
  event.target = this;
  for (const auto& object : route) {
    object->notify(event);
    if (event.stopped) {
      return;
    }
  }
}

}  // namespace platform
