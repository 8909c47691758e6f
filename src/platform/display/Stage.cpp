/*
 * Turns pointer positions, wheel turns, keys and text into events on the objects of the display
 * tree. What is hovered, pressed, dragged and focused is held weakly between calls, so the stage
 * keeps none of it alive. A press first runs a move, then settles the focus, then sends its event;
 * a release becomes a click only if it meets the object pressed. Listeners may change the tree or
 * this state in between, so targets are held by shared pointers and looked up again after events.
 */
#include "platform/display/Stage.h"

#include <ranges>
#include <utility>

#include "platform/display/TextField.h"

namespace platform {

Ptr<Stage> Stage::make(Size size) {
  auto stage = std::make_shared<Stage>();
  stage->_size = size;
  stage->_announced = true;
  stage->_windowLayer = share(stage->add<Container>());
  // Both are added before either is known, so that the limit of `topIndex` lets them in.
  auto& overlay = stage->add<Container>();
  auto& deviceLayer = stage->add<Container>();
  stage->_overlay = share(overlay);
  stage->_deviceLayer = share(deviceLayer);
  return stage;
}

void Stage::removeOwnChildren() {
  // Walks a copy, as removing a child changes the list itself.
  for (const auto& child : std::vector(children())) {
    if (child != _windowLayer && child != _overlay && child != _deviceLayer) {
      removeChild(*child);
    }
  }
}

Ptr<const Picture> Stage::snapshot(const DisplayObject& object, Color background) const {
  return Picture::capture(object, _size, object.stageTransform(), background, _density);
}

DisplayObject& Stage::objectAt(Point position) {
  const Hit hit = hitTest(position);
  return hit.target ? *hit.target : *this;
}

Cursor Stage::cursor() const {
  if (_pointerHidden) {
    return Cursor::Hidden;
  }
  // Goes from the innermost object outwards, so an editable field inside a hand-cursor object
  // shows the text cursor, while a field that is not editable leaves the choice to its ancestors.
  for (const auto& weak : _hovered) {
    const auto object = weak.lock();
    if (object && object->is<TextField>() && object->as<TextField>()->isEditable()) {
      return Cursor::Text;
    }
    if (object && object->hasHandCursor() && object->isOnStage()) {
      return Cursor::Hand;
    }
  }
  return Cursor::Arrow;
}

void Stage::cancelClick() {
  // Emptying `_pressed` is what prevents the click: the release then finds no match, and later
  // moves do not sink the object again.
  if (const auto pressed = std::exchange(_pressed, {}).lock()) {
    pressed->setSunk(false);
  }
}

void Stage::startDrag(DisplayObject& object) {
  if (object.parent()) {
    _dragged = object.weak_from_this();
    // Kept in the parent's coordinates: an object at (30, 40) taken at (35, 42) gives (-5, -2), so
    // a pointer at (50, 50) puts it at (45, 48).
    _dragOffset = object.position() - object.parent()->fromStage(_pointer);
  }
}

Ptr<DisplayObject> Stage::focus() const {
  auto object = _focus.lock();
  // An object taken off the stage stays in `_focus` but is not reported until it is back.
  return object && object->isOnStage() ? object : nullptr;
}

void Stage::setFocus(DisplayObject* object) {
  const auto before = _focus.lock();
  if (before.get() == object) {
    return;
  }
  if (auto* field = before ? before->as<TextField>() : nullptr) {
    field->setFocused(false);
  }
  _focus = object ? object->shared_from_this() : nullptr;
  if (auto* field = object ? object->as<TextField>() : nullptr) {
    field->setFocused(true);
  }
  raise(events::focusChanged);
}

Ptr<TextField> Stage::focusedInput() const {
  auto field = std::dynamic_pointer_cast<TextField>(focus());
  return field && field->isEditable() ? field : nullptr;
}

void Stage::requestSoftKeyboard() const {
  const auto input = focusedInput();
  if (onSoftKeyboardRequest && input && input->raisesSoftKeyboard()) {
    onSoftKeyboardRequest();
  }
}

void Stage::resize(Size size, double density) {
  _density = density;
  // A change of density alone raises nothing.
  if (std::exchange(_size, size) != size) {
    raise(events::resized);
  }
}

void Stage::setActive(bool active) {
  _active = active;
  raise(active ? events::activated : events::deactivated);
}

void Stage::hover(DisplayObject* object) {
  std::vector<Ptr<DisplayObject>> before;
  for (const auto& weak : std::exchange(_hovered, {})) {
    if (auto alive = weak.lock()) {
      before.push_back(std::move(alive));
    }
  }
  std::vector<Ptr<DisplayObject>> now;
  for (DisplayObject* link = object; link; link = link->parent()) {
    now.push_back(link->shared_from_this());
  }
  // Stored before any event goes out, so that listeners find the new state.
  _hovered.assign(now.begin(), now.end());
  if (before == now) {
    return;
  }
  // The innermost object gets `change`; `roll` goes to those links that the other chain lacks.
  // From button A to button B in one panel, A gets out and rollOut, B gets over and rollOver, and
  // the panel gets no roll of its own.
  const auto tell = [this](auto&& chain, auto& others, EventType<PointerEvent> change,
                           EventType<PointerEvent> roll) {
    if (!chain.empty()) {
      chain.front()->dispatch(PointerEvent(change, _pointer));
    }
    for (const auto& link : chain) {
      if (std::ranges::find(others, link) == others.end()) {
        link->dispatch(PointerEvent(roll, _pointer, false));
      }
    }
  };
  tell(before, now, events::out, events::rollOut);
  tell(now, before, events::over, events::rollOver);
}

void Stage::movePointer(Point position) {
  _pointer = position;
  // The dragged object moves before the hit test, which thus sees it in its new place.
  if (const auto object = dragged(); object && object->parent()) {
    object->setPosition(object->parent()->fromStage(position) + _dragOffset);
    object->dispatch(PointerEvent(events::dragMove, position, false));
  }
  const auto target = share(objectAt(position));
  hover(target.get());
  // `_pressed` outlives leaving the object, so a button rises when the pointer slides off and
  // sinks again when it returns.
  if (const auto pressed = _pressed.lock()) {
    pressed->setSunk(pressed == target && pressed->isButton());
  }
  target->dispatch(PointerEvent(events::move, position));
}

void Stage::pressPointer(Point position) {
  cancelClick();
  movePointer(position);
  // Looked up afresh, since listeners of the move may have changed what lies here.
  const auto target = share(objectAt(position));
  _pressed = target;
  target->setSunk(target->isButton());
  // The device's keys type into the focus, so pressing them must not take it away.
  if (!target->isWithin(*_deviceLayer)) {
    auto* field = target->as<TextField>();
    setFocus(field && field->isEditable() ? field : nullptr);
    // Asked anew, because a listener of `focusChanged` may have moved the focus on.
    if (const auto input = focusedInput()) {
      input->placeCaret(position);
      requestSoftKeyboard();
    }
  }
  target->dispatch(PointerEvent(events::press, position));
}

void Stage::turnWheel(Point position, double notches) {
  const auto target = share(objectAt(position));
  target->dispatch(WheelEvent(position, notches));
}

void Stage::releasePointer(Point position) {
  if (position != _pointer) {
    movePointer(position);
  }
  const auto target = share(objectAt(position));
  target->dispatch(PointerEvent(events::release, position));
  // Judged after the release event, so a listener of that can still prevent the click by calling
  // `cancelClick` or by taking the target off the stage.
  const bool isClick = _pressed.lock() == target && target->isOnStage();
  cancelClick();
  if (isClick) {
    target->dispatch(PointerEvent(events::click, position));
  }
}

void Stage::removePointer() {
  cancelClick();
  hover(nullptr);
  raise(events::pointerLeft);
}

void Stage::pressKey(int code) {
  // Remembered before the event goes out: if a listener moves the focus to another field, the key
  // edits neither the old field nor the new one.
  const auto input = focusedInput();
  (focus() ? focus() : shared_from_this())->dispatch(KeyEvent(code));
  if (input && input == focusedInput()) {
    input->editWithKey(code);
  }
  raise(events::keyHandled, code);
}

bool Stage::typeText(std::string_view text) {
  bool taken = false;
  if (const auto input = focusedInput()) {
    input->insert(text);
    taken = true;
  } else if (!text.empty()) {
    TextEvent typed{std::string(text)};
    dispatch(typed);
    taken = typed.taken;
  }
  // An empty text still reaches a focused input and counts as taken, but is not announced as
  // handled.
  if (!text.empty()) {
    raise(events::keyHandled, 0);
  }
  return taken;
}

}  // namespace platform
