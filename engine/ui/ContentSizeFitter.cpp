/*
 * Fits a rectangle to the minimum or preferred size of its content, one axis at a time. Changing a
 * mode, enabling, disabling or a change of dimensions only marks the layout for rebuilding; the
 * size itself is set in Fit, reached through SetLayoutHorizontal and SetLayoutVertical.
 */
#include "engine/ui/ContentSizeFitter.h"

#include "engine/core/GameObject.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void ContentSizeFitter::SetHorizontalFit(FitMode mode) {
  if (horizontalFit_ == mode) return;
  horizontalFit_ = mode;
  SetDirty();
}

void ContentSizeFitter::SetVerticalFit(FitMode mode) {
  if (verticalFit_ == mode) return;
  verticalFit_ = mode;
  SetDirty();
}

void ContentSizeFitter::Fit(int axis) {
  FitMode mode = axis == 0 ? horizontalFit_ : verticalFit_;
  // An unconstrained axis is left untouched, so its size stays whatever the anchors or other code
  // made it.
  if (mode == FitMode::Unconstrained) return;
  RectTransform* rt = rectTransform();
  float size = mode == FitMode::MinSize ? LayoutUtility::GetMinSize(rt, axis) : LayoutUtility::GetPreferredSize(rt, axis);
  rt->SetSizeWithCurrentAnchors(static_cast<RectTransform::Axis>(axis), size);
}

void ContentSizeFitter::SetLayoutHorizontal() { Fit(0); }
void ContentSizeFitter::SetLayoutVertical() { Fit(1); }

void ContentSizeFitter::SetDirty() {
  if (!gameObject() || !gameObject()->activeInHierarchy()) return;
  LayoutRebuilder::MarkLayoutForRebuild(rectTransform());
}

void ContentSizeFitter::OnEnable() { SetDirty(); }
void ContentSizeFitter::OnDisable() { SetDirty(); }
void ContentSizeFitter::OnRectTransformDimensionsChange() { SetDirty(); }

}  // namespace engine
