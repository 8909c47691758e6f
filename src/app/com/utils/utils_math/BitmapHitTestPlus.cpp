/*
 * Tests whether the visible pixels of two objects touch. The overlap of their bounds is drawn
 * twice, once for each object, into small pictures that are compared pixel by pixel. A large
 * overlap is drawn reduced, and when few pixels meet, complexIntersectionRectangle calls itself on
 * the part found, at a finer scale.
 */
#include "app/com/utils/utils_math/BitmapHitTestPlus.h"

#include "platform/display/Stage.h"

namespace app::com::utils::utils_math {
namespace {

constexpr int opaque = 255;

/// The movie that holds an object on the stage, or the stage for one that lies directly on it.
const DisplayObject& rootOf(const DisplayObject& object) {
  // The object must be on the stage, or there is no parent to start from. The walk stops one level
  // below the top: for stage, movie, clip, object it returns the movie.
  const DisplayObject* root = object.parent();
  while (root->parent() && root->parent()->parent()) {
    root = root->parent();
  }
  return root->parent() ? *root : Stage::current();
}

Transform getDrawMatrix(const DisplayObject& target, const DisplayObject& root, Point origin,
                        Point scale) {
  // From the object to the stage, into the root's space, then with the region's corner at 0 and
  // divided by the scale. At scale 4, a point 40 right of the corner lands on pixel 10.
  return target.stageTransform()
      .then(root.stageTransform().inverted())
      .then(Transform::translation(-origin))
      .then(Transform::scaling(1 / scale.x, 1 / scale.y));
}

double finerScale(double length, double pixels) {
  // 300 over 100 pixels gives 3, while 150 over 100 gives 1.5 and so becomes 1. A scale of 1 on
  // both axes ends the refinement.
  return length / pixels < 2 ? 1 : length / pixels;
}

}  // namespace

bool BitmapHitTestPlus::complexHitTestObject(const DisplayObject& target1,
                                             const DisplayObject& target2) {
  const Rect region = intersectionRectangle(target1, target2);
  if (region.isEmpty()) {
    return false;
  }
  // Inside an enlarged parent the region can be larger than either object says that it is.
  const double width = std::max(std::min(target1.width(), target2.width()), region.width);
  const double height = std::max(std::min(target1.height(), target2.height()), region.height);
  // At least 1, so a small overlap is not enlarged.
  const Point scale{std::max(width / tileSize, 1.0), std::max(height / tileSize, 1.0)};
  return !complexIntersectionRectangle(target1, target2, scale, region, {tileSize, tileSize})
              .isEmpty();
}

Rect BitmapHitTestPlus::intersectionRectangle(const DisplayObject& target1,
                                              const DisplayObject& target2) {
  if (!target1.isOnStage() || !target2.isOnStage()) {
    return {};
  }
  const DisplayObject& root = rootOf(target1);
  const Rect overlap = target1.boundsIn(root).intersected(target2.boundsIn(root));
  return overlap.isEmpty() ? Rect{} : overlap;
}

Rect BitmapHitTestPlus::complexIntersectionRectangle(const DisplayObject& target1,
                                                     const DisplayObject& target2, Point scale,
                                                     Rect region, Size bitmap) {
  if (intersectionRectangle(target1, target2).isEmpty()) {
    return {};
  }
  const auto draw = [&](const DisplayObject& target) {
    return Picture::capture(target, bitmap,
                            getDrawMatrix(target, rootOf(target1), region.origin(), scale));
  };
  const auto first = draw(target1);
  const auto second = draw(target2);

  const bool isCoarse = scale.x != 1 && scale.y != 1;
  Rect found;
  int count = 0;
  for (int y = 0; y < first->height(); ++y) {
    for (int x = 0; x < first->width(); ++x) {
      const auto cover = first->pixel(x, y) >> 24;
      // At full size the two covers must add up to more than 255: 128 and 128 meet, 127 and 128 do
      // not. In a coarse picture, any cover of the first object counts as full, so the faintest
      // cover of the second is enough.
      if ((isCoarse && cover > 0 ? opaque : cover) + (second->pixel(x, y) >> 24) > opaque) {
        found = found.united({x, y, 1, 1});
        ++count;
      }
    }
  }

  // At scale 4 by 4, up to 12 shared pixels are too few to rely on and are looked at again.
  const bool isThin = count <= (scale.x + scale.y) * 1.5;
  if (found.isEmpty() || !isThin || (scale.x <= 1 && scale.y <= 1)) {
    // Measured in pixels of the last picture, not in the root's units; complexHitTestObject asks
    // only whether it is empty.
    return found;
  }
  // A side on which the found part fills the picture gets twice the pixels, since its region does
  // not shrink. Another side starts again from tileSize with a narrower region.
  bitmap = {found.width == bitmap.width ? 2 * bitmap.width : tileSize,
            found.height == bitmap.height ? 2 * bitmap.height : tileSize};
  // Back from pixels to the root's units: at scale 4, a part 10 wide at x 20 becomes a region 40
  // wide, 80 right of the old corner.
  region = Transform::scaling(scale.x, scale.y).map(found).moved(region.origin());
  scale = {finerScale(region.width, bitmap.width), finerScale(region.height, bitmap.height)};
  return complexIntersectionRectangle(target1, target2, scale, region, bitmap);
}

}  // namespace app::com::utils::utils_math
