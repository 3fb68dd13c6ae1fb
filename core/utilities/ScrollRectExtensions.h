#pragma once

#include "engine/math/Vector2.h"

namespace engine {
class RectTransform;
class ScrollRect;
}  // namespace engine

namespace RuzaduVaved {

class ScrollRectExtensions {
 public:
  // `distance` (in the view's space) as a share of the content's hidden length along axis 0 (x),
  // 1 (y) or 2 (z): the content's size there minus the view's. 0 when nothing is hidden (the
  // content exactly fits); std::out_of_range "Invalid Vector3 index!" for another axis.
  static float NormalizeScrollDistance(engine::ScrollRect* scroll, int axis, float distance);
  // The normalised position, each axis clamped to 0..1, that puts the target's centre at the
  // view's centre.
  static engine::Vector2 GetScrollToCenter(engine::ScrollRect* scroll, const engine::RectTransform* target);
  static void ScrollToCenter(engine::ScrollRect* scroll, const engine::RectTransform* target);
};

}  // namespace RuzaduVaved
