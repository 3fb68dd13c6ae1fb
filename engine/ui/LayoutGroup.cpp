/*
 * Gathers the children a layout group places, and gives derived groups the arithmetic to position
 * them. A rebuild starts with CalculateLayoutInputHorizontal, which refills the child list and
 * records a signature of the active children. CheckChildren later compares against that signature
 * and marks the group when it differs. Changes to settings, size or hierarchy reach the rebuilder
 * through SetDirty.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/core/GameObject.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/UiModule.h"

namespace engine {

namespace {
bool LaidOut(const RectTransform* rt) {
  return rt->gameObject()->activeInHierarchy() && !LayoutUtility::IgnoresLayout(rt);
}
}  // namespace

void LayoutGroup::SetPadding(RectOffset value) {
  if (padding_ == value) return;
  padding_ = value;
  SetDirty();
}

void LayoutGroup::SetChildAlignment(TextAnchor value) {
  if (childAlignment_ == value) return;
  childAlignment_ = value;
  SetDirty();
}

void LayoutGroup::CalculateLayoutInputHorizontal() {
  run_->rectChildren_.clear();
  for (Transform* child : transform()->children()) {
    auto* rt = dynamic_cast<RectTransform*>(child);
    if (rt && LaidOut(rt)) run_->rectChildren_.push_back(rt);
  }
  run_->signature_ = ChildrenSignature();
}

// Hashes the addresses of the active children in order, so reordering counts as a change too.
// Children that ignore layout are included.
std::uint64_t LayoutGroup::ChildrenSignature() const {
  std::uint64_t h = 1469598103934665603ull;
  for (Transform* child : transform()->children()) {
    if (!child->gameObject()->activeInHierarchy()) continue;
    h = (h ^ reinterpret_cast<std::uintptr_t>(child)) * 1099511628211ull;
  }
  return h;
}

void LayoutGroup::CheckChildren() {
  if (!isActiveAndEnabled()) return;
  if (ChildrenSignature() != run_->signature_) SetDirty();
}

void LayoutGroup::SetLayoutInputForAxis(float totalMin, float totalPreferred, float totalFlexible, int axis) {
  run_->totalMin_[axis] = totalMin;
  run_->totalPreferred_[axis] = totalPreferred;
  run_->totalFlexible_[axis] = totalFlexible;
}

// The alignment fraction shares out the space left over: width 200, padding 10 on each side,
// content 100 and fraction 0.5 give 10 + 80 * 0.5 = 50. With too little room the surplus is
// negative and content may start before the padding.
float LayoutGroup::GetStartOffset(int axis, float requiredSpaceWithoutPadding) const {
  float requiredSpace =
      requiredSpaceWithoutPadding + static_cast<float>(axis == 0 ? padding_.horizontal() : padding_.vertical());
  float available = rectTransform()->rect().size()[axis];
  float surplus = available - requiredSpace;
  return static_cast<float>(axis == 0 ? padding_.left : padding_.top) + surplus * GetAlignmentOnAxis(axis);
}

void LayoutGroup::SetChildAlongAxis(RectTransform* rect, int axis, float pos, float scaleFactor) {
  if (!rect) return;
  SetChildAlongAxis(rect, axis, pos, rect->sizeDelta()[axis], scaleFactor);
}

void LayoutGroup::SetChildAlongAxis(RectTransform* rect, int axis, float pos, float size, float scaleFactor) {
  if (!rect) return;
  Vector2 amin = rect->anchorMin();
  Vector2 amax = rect->anchorMax();
  // Equal anchors on the axis make the size delta the child's actual size. Positions run down from
  // the top, hence the negated y below: pos 10, size 40, pivot 0.5 and scale 1 give x 30 or y -30.
  amin[axis] = axis == 0 ? 0.0f : 1.0f;
  amax[axis] = amin[axis];
  if (amin != rect->anchorMin() || amax != rect->anchorMax()) rect->SetAnchors(amin, amax);
  Vector2 delta = rect->sizeDelta();
  delta[axis] = size;
  rect->SetSizeDelta(delta);
  Vector2 anchored = rect->anchoredPosition();
  Vector2 pivot = rect->pivot();
  anchored[axis] = axis == 0 ? pos + size * pivot[axis] * scaleFactor : -pos - size * (1.0f - pivot[axis]) * scaleFactor;
  rect->SetAnchoredPosition(anchored);
}

void LayoutGroup::SetDirty() {
  if (!gameObject() || !gameObject()->activeInHierarchy()) return;
  UiModule* m = UiModule::Current();
  // Placing children during a rebuild can change rectangles and call back here; marking then would
  // request another rebuild each time.
  if (m && m->rebuildingLayout()) return;
  LayoutRebuilder::MarkLayoutForRebuild(rectTransform());
}

void LayoutGroup::OnEnable() {
  UiModule::Get().AddLayoutGroup(this);
  SetDirty();
}

void LayoutGroup::OnDisable() {
  UiModule::Get().RemoveLayoutGroup(this);
  // Marks directly, without SetDirty's check for a running rebuild.
  if (gameObject() && gameObject()->activeInHierarchy()) LayoutRebuilder::MarkLayoutForRebuild(rectTransform());
}

void LayoutGroup::OnRectTransformDimensionsChange() { SetDirty(); }
void LayoutGroup::OnTransformChildrenChanged() { SetDirty(); }
void LayoutGroup::OnTransformParentChanged() { SetDirty(); }

}  // namespace engine
