/*
 * Nests the content group inside a masked group and draws the background on the container itself.
 * Changes to the content are measured at once, while changes of size or style are posted and laid
 * out later. Both results go into the one `_layout` that the controller and the bar read.
 */
#include "app/com/utils/utils_math/ScrollableContainer.h"

namespace app::com::utils::utils_math {

ScrollableContainer::ScrollableContainer() {
  _maskShape.setMask(Rect{});
  on(events::addedToStage, *this, &ScrollableContainer::needUpdate);
}

void ScrollableContainer::addChild(Ptr<DisplayObject> child) {
  addChildAt(std::move(child), _contentGroup.childCount());
}

void ScrollableContainer::addChildAt(Ptr<DisplayObject> child, int index) {
  _contentGroup.addChildAt(std::move(child), index);
  measure();
}

void ScrollableContainer::removeChild(DisplayObject& child) {
  _contentGroup.removeChild(child);
  measure();
}

void ScrollableContainer::setSize(Size size) {
  _viewport = size;
  needUpdate();
}

void ScrollableContainer::setStyle(Style style) {
  _style = style;
  needUpdate();
}

void ScrollableContainer::validateNow() {
  measure();
  updateDisplayList();
}

void ScrollableContainer::needUpdate() {
  // Drops an update that is already waiting, so that just the newest one runs.
  _pendingLayout.reset();
  Loop::current().post(_pendingLayout, [this] { updateDisplayList(); });
}

void ScrollableContainer::measure() {
  constexpr double marginBelow = 5;
  Size content;
  for (const auto& child : _contentGroup.children()) {
    // Extents count from the group's origin; an empty group measures 0 by 5 with the margin.
    content.width = std::max(content.width, child->x() + child->width());
    content.height = std::max(content.height, child->y() + child->height());
  }
  _layout->content = {content.width, content.height + marginBelow};
}

void ScrollableContainer::updateDisplayList() {
  const Rect box{{}, _viewport};
  // Nothing is laid out off the stage; being added to it asks for an update again.
  if (!isOnStage() || box.isEmpty()) {
    return;
  }
  drawBackground();
  // One pixel inside the box, which keeps the content off the border.
  _maskShape.setMask(box.grown(-1));
  _layout->viewport = _viewport;
}

void ScrollableContainer::drawBackground() {
  const auto border =
      _style.borderColor ? std::optional(Stroke{*_style.borderColor}) : std::nullopt;
  setDrawable(makeDrawing(Path::rect({{}, _viewport}), Fill{_style.bgColor.withAlpha(0)}, border));
}

}  // namespace app::com::utils::utils_math
