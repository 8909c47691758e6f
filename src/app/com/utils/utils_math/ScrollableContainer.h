// A viewport that clips its content, which the user scrolls by dragging it.
#pragma once

#include "app/com/utils/utils_math/ScrollControler.h"
#include "platform/display/Container.h"

namespace app::com::utils::utils_math {

class ScrollableContainer final : public Container {
 public:
  struct Style {
    /// Never seen: the background only takes touches.
    Color bgColor = 0xFFFFFF;
    std::optional<Color> borderColor;
  };

  ScrollableContainer();

  /// The group that holds the content and moves. These four act on it and measure it again.
  Container& contentGroup() const { return _contentGroup; }
  void addChild(Ptr<DisplayObject> child);
  void addChildAt(Ptr<DisplayObject> child, int index);
  void removeChild(DisplayObject& child);
  void removeChildAt(int index) { removeChild(*_contentGroup.children().at(index)); }

  /// The viewport's size. Any number of changes of size and style in one event cost one layout.
  Size size() const override { return _viewport; }
  void setSize(Size size) override;
  const Style& getStyle() const { return _style; }
  void setStyle(Style style);
  /// Measures and lays out at once, as after the content has grown.
  void validateNow();

  void setHorizontalScrollEnabled(bool enabled) { _layout->horizontalScrollEnabled = enabled; }
  void setVerticalScrollEnabled(bool enabled) { _layout->verticalScrollEnabled = enabled; }
  void up(DisplayObject& button) { _scrollControler.up(button); }
  void down(DisplayObject& button) { _scrollControler.down(button); }

 private:
  void needUpdate();
  void measure();
  void updateDisplayList();
  void drawBackground();

  Ptr<ScrollLayout> _layout = std::make_shared<ScrollLayout>();
  Size _viewport;
  Style _style;
  Container& _maskShape = add<Container>();
  Container& _contentGroup = _maskShape.add<Container>();
  ScrollBar& _scrollBar = add<ScrollBar>(_layout);
  ScrollControler _scrollControler{_contentGroup, *this, _scrollBar, *_layout};
  Scope _pendingLayout{*this};
};

}  // namespace app::com::utils::utils_math
