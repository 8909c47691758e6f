/*
 * Gives UI components their sizing, pages, dragging and transitions. A new size goes from setSize
 * through moveAnchored to the children, then to onResize and the listeners. Anchoring and
 * transitions both start from where a child is now instead of a stored place, so a move that other
 * code makes in between survives.
 */
#include "platform/ui/Widget.h"

#include <utility>

#include "platform/base/Text.h"
#include "platform/ui/Controls.h"

namespace platform::ui {
namespace {

double shareOfGrowth(Anchor anchor) {
  return anchor == Anchor::End ? 1 : anchor == Anchor::Centre ? 0.5 : 0;
}

double coverScale(Size size, Size design) {
  // The larger ratio covers the box both ways; the lower bound lets moveAnchored divide by the
  // result.
  return std::max({size.width / design.width, size.height / design.height, 1e-3});
}

}  // namespace

void Controller::setPage(int page) {
  // Runs even when the page stays the same, as showOnPages counts on it to show or hide the child
  // it has just added.
  for (const auto& [child, pages] : _children) {
    child->setConcealed(std::ranges::find(pages, page) == pages.end());
  }
  if (std::exchange(_page, page) != page) {
    raise(events::changed);
  }
}

void Controller::showOnPages(DisplayObject& child, std::vector<int> pages) {
  _children.emplace_back(share(child), std::move(pages));
  setPage(_page);
}

void Widget::setDesignSize(Size size) {
  _designSize = size;
  setSize(size);
}

void Widget::setSize(Size size) {
  const Size before =
      std::exchange(_size, Size{std::max(size.width, 0.0), std::max(size.height, 0.0)});
  if (before == _size) {
    return;
  }
  if (_growsUp) {
    // Holds the bottom edge: at y 100, growing from 40 to 60 high gives y 80.
    setY(y() + before.height - _size.height);
  }
  // The touch area and the anchored children come first, so that onResize and the listeners find
  // them already fitted to the new size.
  setSolid(_solid);
  moveAnchored(before);
  onResize();
  raise(events::resized);
}

// When the width grows from 200 to 260, a child at End moves by 60 and one at Centre by 30, while
// Stretch keeps its place and adds 60 to the child's width.
void Widget::moveAnchored(Size before) {
  const Point growth{_size.width - before.width, _size.height - before.height};
  for (const auto& [child, horizontal, vertical] : _anchored) {
    if (horizontal == Anchor::Cover && !Rect({}, _designSize).isEmpty()) {
      // Takes the old scale out and puts the new one in: with a design of 100 by 100, going from
      // that size to 200 by 150 doubles the child's scale and its distance from the centre.
      const double factor = coverScale(_size, _designSize) / coverScale(before, _designSize);
      const Point fromCentre = child->position() - Rect({}, before).centre();
      child->setPosition(localBounds().centre() + fromCentre * factor);
      child->setScale(child->scaleX() * factor, child->scaleY() * factor);
      continue;
    }
    child->setPosition(child->position() + Point{growth.x * shareOfGrowth(horizontal),
                                                 growth.y * shareOfGrowth(vertical)});
    if (horizontal == Anchor::Stretch || vertical == Anchor::Stretch) {
      child->setSize({child->size().width + (horizontal == Anchor::Stretch ? growth.x : 0),
                      child->size().height + (vertical == Anchor::Stretch ? growth.y : 0)});
    }
  }
}

void Widget::followSize(Widget& other) {
  setSize(other.size());
  other.on(events::resized, *this, [this, &other] { setSize(other.size()); });
}

void Widget::anchor(DisplayObject& child, Anchor horizontal, Anchor vertical) {
  _anchored.push_back({share(child), horizontal, vertical});
}

void Widget::setSolid(bool solid) {
  _solid = solid;
  // The area is a copy of the bounds, which is why setSize calls this again.
  setTouchArea(solid ? std::optional(localBounds()) : std::nullopt);
}

void Widget::setEnabled(bool enabled) {
  _enabled = enabled;
  setTint(enabled || !_pales ? Tint() : Color{0xC9CDD4, 0.65});
}

void Widget::setDraggable(bool draggable) {
  _dragging.reset();
  if (draggable) {
    Stage& stage = Stage::current();
    on(events::press, _dragging, [this, &stage] { stage.startDrag(*this); });
    stage.on(events::release, _dragging, [this, &stage] {
      // Any release on the stage arrives here, so a drag of another object has to be left alone.
      if (stage.dragged().get() == this) {
        stage.stopDrag();
      }
    });
  }
}

void Widget::click() {
  dispatch(PointerEvent(events::click, stageBounds().centre()));
}

Button& Widget::button(std::string_view path) const {
  return child<Button>(path);
}

Controller* Widget::findController(std::string_view name) {
  const auto found = std::ranges::find(_controllers, name, &Controller::name);
  return found == _controllers.end() ? nullptr : &*found;
}

Controller& Widget::controller(std::string_view name) {
  if (Controller* found = findController(name)) {
    return *found;
  }
  throw ContentError(concat('"', path(), "\" has no controller \"", name, '"'));
}

void Widget::playTransition(std::string_view name) {
  const auto found = std::ranges::find(_transitions, name, &Transition::name);
  if (found == _transitions.end()) {
    throw ContentError(concat('"', path(), "\" has no transition \"", name, '"'));
  }
  // Takes the offsets of an earlier transition out first, or they would count as part of the
  // children's own places.
  endTransition();
  int frames = 1;
  for (const auto& track : found->tracks) {
    _displaced.emplace_back(share(child(track.child)), Pose{});
    frames = std::max(frames, track.keys.back().frame);
  }
  const auto show = [this, tracks = found->tracks](double frame) {
    for (std::size_t index = 0; index < tracks.size(); ++index) {
      auto& [child, offset] = _displaced[index];
      Pose pose = poseAt(tracks[index].keys, frame);
      // Swaps the last frame's offset for the new one: a child at 50 goes to 60 for offset 10,
      // then to 65 for 15. The exchange stores the pose before its position is overwritten with
      // the final place.
      pose.position = child->position() + pose.position - std::exchange(offset, pose).position;
      child->setPose(pose);
    }
  };
  show(1);
  tweenValue(_transition, {(frames - 1) * 1000 / framesPerSecond}, 1, frames, show);
}

// The tween has to stop first, as its frames index the list that is emptied here. Only the
// position is worked back; the rest of the pose returns to its defaults. A transition that has
// played out keeps its last pose until this runs.
void Widget::endTransition() {
  _transition.reset();
  for (const auto& [child, offset] : std::exchange(_displaced, {})) {
    child->setPose({child->position() - offset.position});
  }
}

std::string Widget::title() const {
  const auto* field = find<TextField>("title");
  return field ? field->text() : "";
}

void Widget::setTitle(std::string title) {
  text("title").setText(std::move(title));
}

void Widget::dispose() {
  removeFromParent();
  end();
}

}  // namespace platform::ui
