/*
 * Works out how far a scroll view must move to bring a target to its middle. Lengths are measured
 * in the view's local space, turned into shares of the content's hidden length, and applied to the
 * scroll's current normalised position. ScrollToCenter writes the result back at once, while
 * GetScrollToCenter only computes it, for callers that want to move there themselves.
 */
#include "core/utilities/ScrollRectExtensions.h"

#include <stdexcept>

#include "core/utilities/RectTransformExtensions.h"
#include "engine/math/Mathf.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

namespace RuzaduVaved {

using engine::Vector2;
using engine::Vector3;

float ScrollRectExtensions::NormalizeScrollDistance(engine::ScrollRect* scroll, int axis, float distance) {
  if (axis < 0 || axis > 2) throw std::out_of_range("Invalid Vector3 index!");
  const engine::RectTransform* view = scroll->viewRect();
  engine::Vector2 viewSize = view->rect().size();
  Vector3 contentSize = RectTransformExtensions::TransformBoundsTo(scroll->content(), view).size();
  // Content 1000 high in a view of 400 hides 600, so a distance of 150 becomes 0.25. Content
  // smaller than the view makes this negative and flips the sign of the share.
  float hidden = contentSize[axis] - Vector3(viewSize.x, viewSize.y, 0.0f)[axis];
  return hidden != 0.0f ? distance / hidden : 0.0f;
}

Vector2 ScrollRectExtensions::GetScrollToCenter(engine::ScrollRect* scroll, const engine::RectTransform* target) {
  const engine::RectTransform* view = scroll->viewRect();
  Vector3 targetCentre = RectTransformExtensions::TransformBoundsTo(target, view).center;
  // The offset runs from the target to the view's centre, which is why it is subtracted below: a
  // target 150 below the centre gives +150 and lowers the y position.
  Vector2 offset = view->rect().center() - Vector2(targetCentre.x, targetCentre.y);
  Vector2 position = scroll->normalizedPosition();
  position.x -= NormalizeScrollDistance(scroll, 0, offset.x);
  position.y -= NormalizeScrollDistance(scroll, 1, offset.y);
  return {engine::Mathf::Clamp01(position.x), engine::Mathf::Clamp01(position.y)};
}

void ScrollRectExtensions::ScrollToCenter(engine::ScrollRect* scroll, const engine::RectTransform* target) {
  scroll->SetNormalizedPosition(GetScrollToCenter(scroll, target));
}

}  // namespace RuzaduVaved
