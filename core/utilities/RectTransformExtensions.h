#pragma once

#include "engine/math/Bounds.h"
#include "engine/math/Rect.h"

namespace engine {
class Camera;
class RectTransform;
class Transform;
}  // namespace engine

namespace RuzaduVaved {

// Screen-free geometry of UI rectangles in world units.
class RectTransformExtensions {
 public:
  // The rectangle's size times the lossy scale (x and y), centred on the world position. A
  // negative scale gives a negative size.
  static engine::Rect WorldRect(const engine::RectTransform* rt);
  // x and y of the world position, width and height of the rectangle.
  static engine::Rect SimpleRect(const engine::RectTransform* rt);
  // Whether the world rectangles overlap; touching edges do not count. Rectangles of negative
  // size overlap nothing unless allowInverse.
  static bool Overlaps(const engine::RectTransform* a, const engine::RectTransform* b, bool allowInverse = false);
  // Whether a corner of the other's world rectangle lies within half the circle's world width of
  // the circle's world position.
  static bool IsInsideCircle(const engine::RectTransform* circle, const engine::RectTransform* other);
  // The box around the source's world corners in the target's local space (world space without
  // a target); an empty box without a source.
  static engine::Bounds TransformBoundsTo(const engine::RectTransform* source, const engine::Transform* target);
  // How many world corners the camera projects onto the screen (an overlay's corners are screen
  // points already when there is no camera).
  static int CountCornersVisibleFrom(const engine::RectTransform* rt, const engine::Camera* camera);
  static bool IsFullyVisibleFrom(const engine::RectTransform* rt, const engine::Camera* camera) {
    return CountCornersVisibleFrom(rt, camera) == 4;
  }
  static bool IsVisibleFrom(const engine::RectTransform* rt, const engine::Camera* camera) {
    return CountCornersVisibleFrom(rt, camera) > 0;
  }
};

}  // namespace RuzaduVaved
