// The bars of a `ScrollableContainer`, which show only while its content moves.
#pragma once

#include "facts/Namespaces.h"
#include "platform/display/Shape.h"

namespace app::com::utils::utils_math {

/// What a scrolling viewport, its controller and its bar all go by.
struct ScrollLayout {
  bool horizontalScrollEnabled = true;
  bool verticalScrollEnabled = true;
  Size content;
  Size viewport;
};

class ScrollBar final : public Shape {
 public:
  static constexpr double paddingValue = 10;
  static constexpr double lineStroke = 10;

  explicit ScrollBar(Ptr<const ScrollLayout> layout);

  /// Draws the bars for the content's position.
  void update(double scrollX, double scrollY);
  /// Fades them out.
  void clear();

 private:
  /// `at` gives the point of the bar that lies so far along the viewport's edge.
  void drawBar(double scroll, double content, double viewport,
               const std::function<Point(double)>& at);

  Ptr<const ScrollLayout> _layout;
  Scope _fading{*this};
};

}  // namespace app::com::utils::utils_math
