/*
 * Lays items out in a content container, masks them to the box and scrolls by moving that
 * container. The offset is read back from the container's position, and setOffset is where it
 * changes and is kept within the content. Drags, wheel turns and scrollTo reset a running glide
 * before they move anything, so that two movements never compete. A change of items or size goes
 * through arrange, which measures the content anew.
 */
#include "platform/ui/List.h"

#include "platform/base/Text.h"

namespace platform::ui {
namespace {

/// A finger that moves less than this is tapping.
constexpr double dragThreshold = 14;
constexpr Timing glide{350, Ease::OutQuart};

// Marks items that came through addItemFromPool, so that returnItemsToPool can tell them from
// those added directly.
struct FromPool {};

}  // namespace

// Pages drop the gap, so that page n starts at n view lengths, as arrange assumes.
List::List(Layout layout, Size gap, Ptr<const Symbol> pooledItem)
    : _layout(layout),
      _gap(layout == Layout::Pages ? Size{} : gap),
      _pooledItem(std::move(pooledItem)),
      _content(add<Container>()) {
  _content.setPartOfParent(true);
  setSolid(true);
  on(events::press, *this, &List::onPress);
  on(events::wheel, *this, &List::onWheel);
  on(events::click, *this, &List::onClick);
}

Widget* List::itemAt(int index) const {
  return index >= 0 && index < itemCount() ? _content.children()[index]->as<Widget>() : nullptr;
}

void List::addItem(const Ptr<Widget>& item) {
  _content.addChild(item);
  arrange();
}

Widget& List::addItemFromPool() {
  Ptr<Widget> item;
  if (!_pool.empty()) {
    item = std::move(_pool.back());
    _pool.pop_back();
  } else if (_pooledItem) {
    item = std::dynamic_pointer_cast<Widget>(_pooledItem->make());
  }
  if (!item) {
    throw ContentError(concat('"', path(), "\" has no kind of item"));
  }
  item->attached<FromPool>();
  item->setName(concat("item", itemCount()));
  addItem(item);
  return *item;
}

void List::returnItemsToPool() {
  // Runs backwards because the pool hands out its last entry first: the next filling gets these
  // items in their old order.
  for (int index = itemCount() - 1; index >= 0; --index) {
    if (itemAt(index)->findAttached<FromPool>()) {
      _pool.push_back(share(*itemAt(index)));
    }
  }
  _content.removeChildren();
  _gliding.reset();
  _page = 0;
  arrange();
}

// FlowHorizontal fills rows and so scrolls down; FlowVertical fills columns and scrolls sideways.
bool List::scrollsSideways() const {
  return _layout != Layout::Column && _layout != Layout::FlowHorizontal;
}

void List::onResize() {
  setMask(localBounds());
  _gliding.reset();
  arrange();
}

void List::arrange() {
  const bool rowsFirst = _layout != Layout::Column && _layout != Layout::FlowVertical;
  Point next;
  Point far;
  for (const auto& item : _content.children()) {
    if (_layout == Layout::Pages) {
      item->setSize(size());
    }
    const Size box = item->size();
    // In a width of 100 with a gap of 10, items of 40 by 20 go to x 0 and 50; the third would end
    // at 140 and wraps to 0,30. An item wider than the list stays on the line it starts, as next.x
    // is 0 there.
    if (_layout == Layout::FlowHorizontal && next.x > 0 && next.x + box.width > size().width) {
      next = {0, far.y + _gap.height};
    } else if (_layout == Layout::FlowVertical && next.y > 0 &&
               next.y + box.height > size().height) {
      next = {far.x + _gap.width, 0};
    }
    item->setPosition(next);
    far = {std::max(far.x, next.x + box.width), std::max(far.y, next.y + box.height)};
    next =
        next + (rowsFirst ? Point{box.width + _gap.width, 0} : Point{0, box.height + _gap.height});
  }
  _contentLength = along(far);
  // Clamps the old offset to the new length. Pages go by number instead: page 2 moves from 600 to
  // 800 when the view grows from 300 to 400.
  setOffset(_layout == Layout::Pages ? _page * viewLength() : offset());
}

void List::setOffset(double offset) {
  offset = std::clamp(offset, 0.0, std::max(0.0, _contentLength - viewLength()));
  _content.setPosition(scrollsSideways() ? Point{-offset, 0} : Point{0, -offset});
}

void List::glideTo(double target) {
  _gliding.reset();
  tweenValue(_gliding, glide, offset(), target, [this](double value) { setOffset(value); });
}

int List::firstItemInView() const {
  for (int index = 0; index < itemCount(); ++index) {
    const Rect box = itemAt(index)->bounds();
    // The slack passes over an item that only rounding keeps in view, such as one ending at 100
    // when the offset is 99.8.
    if (along({box.right(), box.bottom()}) > offset() + 0.5) {
      return index;
    }
  }
  return 0;
}

void List::scrollTo(int index, Motion motion) {
  const Widget* item = itemAt(index);
  if (!item) {
    return;
  }
  _page = index;
  const Rect box = item->bounds();
  // In a view of 300 at offset 100, an item from 350 to 450 gives 150 and one from 50 to 90 gives
  // 50; one in full view leaves 100. If the item is longer than the view, its start wins.
  const double target = std::min(
      along(box.origin()), std::max(offset(), along({box.right(), box.bottom()}) - viewLength()));
  _gliding.reset();
  if (motion == Motion::Animated) {
    glideTo(target);
  } else {
    setOffset(target);
  }
}

void List::onPress(PointerEvent& event) {
  _gesture.reset();
  _isDragging = false;
  if (_contentLength <= viewLength()) {
    return;
  }
  Stage& stage = Stage::current();
  const double from = along(fromStage(event.stagePosition));
  const auto dragged = [this, &stage, from] { return along(fromStage(stage.pointer())) - from; };
  stage.on(events::move, _gesture, [this, &stage, dragged, start = offset()] {
    // Stays set for the rest of the gesture, so a finger that returns to where it began is still
    // dragging.
    _isDragging = _isDragging || std::abs(dragged()) > dragThreshold;
    if (_isDragging) {
      stage.cancelClick();
      _gliding.reset();
      setOffset(start - dragged());
    }
  });
  stage.on(events::release, _gesture, [this, dragged, start = Loop::current().now()] {
    _gesture.reset();
    if (_isDragging) {
      letGo(dragged(), Loop::current().now() - start);
    }
  });
}

void List::onWheel(WheelEvent& event) {
  if (_contentLength <= viewLength()) {
    return;
  }
  event.stopPropagation();
  if (_layout == Layout::Pages) {
    const int step = event.notches > 0 ? -1 : 1;
    scrollTo(std::clamp(_page + step, 0, std::max(0, itemCount() - 1)), Motion::Animated);
    return;
  }
  // Three lines of text a notch, as desktops scroll, but never more than most of the view.
  constexpr double notchLength = 120;
  const double step = std::min(notchLength, viewLength() * 0.8);
  _gliding.reset();
  setOffset(offset() - event.notches * step);
}

void List::letGo(double dragged, Millis duration) {
  constexpr Millis longestFlick = 400;
  if (_layout == Layout::Pages) {
    // In a view of 300, a quick swipe turns the page beyond 12 and a slow drag beyond 50; less
    // than that glides back. A drag to the right is positive and goes back a page.
    const bool turns = std::abs(dragged) > viewLength() / (duration < longestFlick ? 25 : 6);
    const int step = !turns ? 0 : dragged < 0 ? 1 : -1;
    scrollTo(std::clamp(_page + step, 0, std::max(0, itemCount() - 1)), Motion::Animated);
  } else if (duration < longestFlick) {
    // Glides as far as 200 ms at the drag's speed would go: -60 in 150 ms adds 80 to the offset.
    // Counting at least 100 ms limits this to twice the drag.
    glideTo(offset() - dragged * 200 / std::max<Millis>(duration, 100));
  }
}

void List::onClick(PointerEvent& event) {
  for (int index = 0; index < itemCount(); ++index) {
    if (event.object().isWithin(*itemAt(index))) {
      dispatch(ItemEvent(index, event.object()));
      return;
    }
  }
}

}  // namespace platform::ui
