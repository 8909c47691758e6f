/*
 * Keeps an ordered list of children and, in each child, a pointer back to its parent; the two
 * change together. Adding or removing first relinks the tree and then announces it, so listeners
 * see the finished state. Look-ups by name, bounds and hit tests walk the same list, taking points
 * into a child's coordinates through the inverse of its pose.
 */
#include "platform/display/Container.h"

#include <ranges>

#include "platform/base/Keeper.h"
#include "platform/base/Text.h"
#include "platform/display/TextField.h"

namespace platform {

Container::~Container() {
  for (const auto& child : _children) {
    // Others may still hold a child, which must not point to a parent that is gone.
    child->_parent = nullptr;
  }
}

int Container::indexOf(const DisplayObject& child) const {
  const auto found = std::ranges::find(_children, &child, &Ptr<DisplayObject>::get);
  return found == _children.end() ? -1 : static_cast<int>(found - _children.begin());
}

void Container::addChildAt(Ptr<DisplayObject> child, int index) {
  // Also catches adding an ancestor, which would close a loop; nothing has changed yet when this
  // throws.
  if (isWithin(*child)) {
    throw std::logic_error("a display object cannot hold itself");
  }
  // Unlinked without an announcement, so a move between two parents on stage raises no events.
  // Within one parent the index counts after the removal: moving A in A, B, C to 2 gives B, C, A.
  if (child->_parent) {
    child->_parent->unlink(*child);
  }
  child->_parent = this;
  _children.insert(_children.begin() + std::clamp(index, 0, topIndex()), child);
  display::noteChange();
  announce(*child);
}

void Container::removeChild(DisplayObject& child) {
  if (child._parent == this) {
    unlink(child);
    announce(child);
  }
}

void Container::unlink(DisplayObject& child) {
  display::noteChange();
  const auto place = _children.begin() + indexOf(child);
  // Parked before the erase, since the list may hold the last reference and `child` is still
  // written to below.
  Keeper::current().park(*place);
  _children.erase(place);
  child._parent = nullptr;
}

void Container::removeChildren() {
  // Walks a copy, because each removal, and any listener it runs, may alter the list.
  for (const auto& child : std::vector(_children)) {
    removeChild(*child);
  }
}

// Tells a tree what has become of it. Each object compares with what it was told last, because a
// listener may move it again before its children have heard.
void Container::announce(DisplayObject& object) {
  const bool onStage = object.isOnStage();
  if (object._announced == onStage) {
    return;
  }
  // Stored before the calls below, so that a nested announcement compares with the new state.
  object._announced = onStage;
  object.onStageChange(onStage);
  object.raise(onStage ? events::addedToStage : events::removedFromStage);
  if (auto* container = object.as<Container>()) {
    for (const auto& child : std::vector(container->_children)) {
      announce(*child);
    }
  }
}

DisplayObject* Container::findChild(std::string_view name) const {
  for (const auto& child : _children) {
    if (child->name() == name) {
      return child.get();
    }
  }
  // Direct children win over those inside nameless groups, however deep.
  for (const auto& child : _children) {
    const auto* group = child->name().empty() ? child->as<Container>() : nullptr;
    if (auto* found = group ? group->findChild(name) : nullptr) {
      return found;
    }
  }
  return nullptr;
}

DisplayObject* Container::find(std::string_view path) const {
  const auto slash = path.find('/');
  // For "a/b/c" this finds "a" and leaves "b/c" to it; a second "a" is not tried if that fails.
  DisplayObject* first = findChild(path.substr(0, slash));
  if (!first || slash == std::string_view::npos) {
    return first;
  }
  const auto* container = first->as<Container>();
  return container ? container->find(path.substr(slash + 1)) : nullptr;
}

TextField& Container::text(std::string_view path) const {
  return child<TextField>(path);
}

void Container::throwMissing(std::string_view wanted) const {
  throw ContentError(concat('"', wanted, "\" is missing, or of another kind, in \"", path(), '"'));
}

void Container::setInput(bool on) {
  setTouchable(on);
  setChildrenTouchable(on);
}

Rect Container::localBounds() const {
  Rect all = DisplayObject::localBounds().united(_touchArea.value_or(Rect{}));
  for (const auto& child : _children) {
    all = all.united(child->bounds());
  }
  return _mask ? all.intersected(*_mask) : all;
}

bool Container::coversItself(Point point) const {
  return (_touchArea && _touchArea->contains(point)) || DisplayObject::covers(point);
}

bool Container::covers(Point point) const {
  if (_mask && !_mask->contains(point)) {
    return false;
  }
  return coversItself(point) || std::ranges::any_of(_children, [&](const auto& child) {
           return child->isShown() &&
                  child->covers(child->pose().transform().inverted().map(point));
         });
}

DisplayObject::Hit Container::hitTest(Point point) {
  // The base test calls the overridden `covers`, so the children's shapes and the mask still
  // count.
  if (!_childrenTouchable) {
    return DisplayObject::hitTest(point);
  }
  if (_mask && !_mask->contains(point)) {
    return {};
  }
  const Hit self{true, isPartOfParent() ? nullptr : this};
  // From the top down, so the uppermost child answers first.
  for (const auto& child : _children | std::views::reverse) {
    const Hit hit =
        child->isShown() ? child->hitTest(child->pose().transform().inverted().map(point)) : Hit{};
    if (hit.target) {
      return hit;
    }
    // A hit without a target falls to this container; if that takes no input, the search goes on
    // beneath.
    if (hit.isHit && isTouchable()) {
      return self;
    }
  }
  return isTouchable() && coversItself(point) ? self : Hit{};
}

}  // namespace platform
