/*
 * Draws a white thumb on a darker track along the bottom and the right edge of a viewport, reading
 * the sizes from the shared layout at each `update`. `clear` fades the drawing out before it
 * erases it.
 */
#include "app/com/utils/utils_math/ScrollBar.h"

#include "platform/tween/Tween.h"

namespace app::com::utils::utils_math {

ScrollBar::ScrollBar(Ptr<const ScrollLayout> layout) : _layout(std::move(layout)) {
  setName("scrollBar");
  setTouchable(false);
  setPartOfParent(false);
}

void ScrollBar::update(double scrollX, double scrollY) {
  // Ends a fade that is still running, which would otherwise erase the bars drawn here.
  _fading.reset();
  setAlpha(1);
  Shape::clear();
  const Size view = _layout->viewport;
  if (_layout->horizontalScrollEnabled) {
    drawBar(scrollX, _layout->content.width, view.width, [&](double x) {
      return Point{x, view.height - paddingValue};
    });
  }
  if (_layout->verticalScrollEnabled) {
    drawBar(scrollY, _layout->content.height, view.height, [&](double y) {
      return Point{view.width - paddingValue, y};
    });
  }
}

void ScrollBar::drawBar(double scroll, double content, double viewport,
                        const std::function<Point(double)>& at) {
  const double track = viewport - 2 * paddingValue;
  if (content <= viewport || track <= 0) {
    return;
  }
  // With a viewport of 220 and content of 400, the track is 200 and the thumb 110. Content at -90,
  // half of its 180 of travel, puts the thumb's start at 45, half of the 90 left over.
  const double thumb = track * viewport / content;
  const double start = -scroll / (content - viewport) * (track - thumb);
  // Content that is pulled past an end squeezes the thumb against that end of the track.
  const auto onTrack = [&](double along) {
    return at(paddingValue + std::clamp(along, 0.0, track));
  };
  stroke(Path::line(onTrack(0), onTrack(track)), {{0x000000, 0.5}, lineStroke + 2});
  stroke(Path::line(onTrack(start), onTrack(start + thumb)), {0xFFFFFF, lineStroke});
}

void ScrollBar::clear() {
  _fading.reset();
  tweenAlpha(_fading, {500}, *this, 0, [this] {
    Shape::clear();
    setAlpha(1);
  });
}

}  // namespace app::com::utils::utils_math
