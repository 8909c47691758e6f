// A vertical drag-scroll viewport, set up in one call:
//
//   movie.add<Scorl>().setScorl({37, 90}, sheet, {715, 645});
#pragma once

#include "app/com/utils/utils_math/ScrollableContainer.h"

namespace app::com::utils::utils_math {

class Scorl final : public Container {
 public:
  /// Shows `content` in a viewport at `containerPoint`, as wide and high as `scopePoint` says.
  void setScorl(Point containerPoint, const Ptr<DisplayObject>& content, Point scopePoint) {
    imgContainer = &add<ScrollableContainer>();
    content->setPosition({});
    imgContainer->addChild(content);
    imgContainer->setPosition(containerPoint);
    imgContainer->setHorizontalScrollEnabled(false);
    imgContainer->setSize({scopePoint.x, scopePoint.y});
  }

  /// Attach a button that scrolls towards the top or the bottom; ignored before `setScorl`.
  void up(DisplayObject& button) const {
    if (imgContainer) {
      imgContainer->up(button);
    }
  }
  void down(DisplayObject& button) const {
    if (imgContainer) {
      imgContainer->down(button);
    }
  }

  ScrollableContainer* imgContainer = nullptr;
};

}  // namespace app::com::utils::utils_math
