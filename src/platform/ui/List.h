// A list of components that scrolls by touch, with a pool of reusable items.
#pragma once

#include "platform/movie/Symbol.h"
#include "platform/ui/Widget.h"

namespace platform::ui {

struct ItemEvent : Event {
  ItemEvent(int index, DisplayObject& pressed)
      : Event("itemClick"), index(index), pressed(pressed) {}
  int index;
  /// The object under the pointer, inside the item.
  DisplayObject& pressed;
};

class List final : public Widget {
 public:
  static constexpr EventType<ItemEvent> itemClick{"itemClick"};
  /// With `Pages` every item takes the list's size, and scrolling comes to rest on a whole page.
  enum class Layout { Column, Row, FlowHorizontal, FlowVertical, Pages };

  List(Layout layout, Size gap, Ptr<const Symbol> pooledItem);
  std::string_view kind() const override { return "list"; }
  Layout layout() const { return _layout; }

  int itemCount() const { return _content.childCount(); }
  /// Null outside the list.
  Widget* itemAt(int index) const;
  void addItem(const Ptr<Widget>& item);
  /// Appends an item of the package's kind, named "item" and its index. A reused one is as it was
  /// left.
  Widget& addItemFromPool();
  /// Empties the list; the items of the package's kind go back to the pool.
  void returnItemsToPool();

  int firstItemInView() const;
  enum class Motion { AtOnce, Animated };
  /// Scrolls as little as it takes to show the item.
  void scrollTo(int index, Motion motion);

 private:
  void onResize() override;
  void arrange();
  bool scrollsSideways() const;
  double along(Point point) const { return scrollsSideways() ? point.x : point.y; }
  double viewLength() const { return along({size().width, size().height}); }
  double offset() const { return -along(_content.position()); }
  void setOffset(double offset);
  void glideTo(double offset);
  void onPress(PointerEvent& event);
  void onWheel(WheelEvent& event);
  void letGo(double dragged, Millis duration);
  void onClick(PointerEvent& event);

  Layout _layout;
  Size _gap;
  Ptr<const Symbol> _pooledItem;
  std::vector<Ptr<Widget>> _pool;
  Container& _content;
  double _contentLength = 0;
  int _page = 0;
  bool _isDragging = false;
  Scope _gesture{*this};
  Scope _gliding{*this};
};

}  // namespace platform::ui
