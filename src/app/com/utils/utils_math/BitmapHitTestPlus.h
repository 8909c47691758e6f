// Whether the drawn pixels of two display objects overlap; cheap enough for every frame. Both are
// drawn into a small bitmap, and a thin overlap is looked at again more closely.
//
// Regions are in the coordinates of the objects' root, the screen movie, so that the outcome is the
// same on a stage of any size.
#pragma once

#include "facts/Namespaces.h"
#include "platform/display/DisplayObject.h"

namespace app::com::utils::utils_math {

class BitmapHitTestPlus {
 public:
  static constexpr int tileSize = 20;

  /// False when either is not on the stage.
  static bool complexHitTestObject(const DisplayObject& target1, const DisplayObject& target2);
  /// The overlap of the two bounding boxes; empty when there is none.
  static Rect intersectionRectangle(const DisplayObject& target1, const DisplayObject& target2);
  /// One step over `region`, with a bitmap whose pixels are each `scale` large. Gives the box
  /// around the overlap in the pixels of the last step.
  static Rect complexIntersectionRectangle(const DisplayObject& target1,
                                           const DisplayObject& target2, Point scale, Rect region,
                                           Size bitmap);
};

}  // namespace app::com::utils::utils_math
