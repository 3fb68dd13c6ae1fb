/*
 * Tests pointer positions against a padded rectangle and registers the mask with its RectTransform
 * from Awake until OnDestroy, while turning it on or off reports a structure change.
 */
#include "engine/ui/RectMask2D.h"

#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/UiModule.h"

namespace engine {

Rect RectMask2D::canvasRect() const {
  Rect r = rectTransform()->rect();
  // On x, a rectangle from -50 to 50 with left padding 10 and right padding 5 gives -40 to 45.
  return Rect::MinMaxRect(r.xMin() + padding_.x, r.yMin() + padding_.y, r.xMax() - padding_.z, r.yMax() - padding_.w);
}

bool RectMask2D::ContainsScreenPoint(Vector2 screenPoint, const Camera* eventCamera) const {
  Vector2 local;
  if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(rectTransform(), screenPoint, eventCamera, local)) {
    return false;
  }
  return canvasRect().Contains(local);
}

void RectMask2D::Awake() {
  UIBehaviour::Awake();
  if (RectTransform* rt = rectTransform()) rt->rectMask_ = this;
}

void RectMask2D::OnDestroy() {
  // Cleared only while it still points here, since another mask waking later takes over the slot.
  if (auto* rt = dynamic_cast<RectTransform*>(transform()); rt && rt->rectMask_ == this) rt->rectMask_ = nullptr;
  UIBehaviour::OnDestroy();
}

void RectMask2D::OnEnable() { UiModule::NotifyStructureChanged(); }
void RectMask2D::OnDisable() { UiModule::NotifyStructureChanged(); }

}  // namespace engine
