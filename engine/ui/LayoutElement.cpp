/*
 * Keeps hand-set layout sizes and asks for a layout rebuild when one of them really changes. The
 * setters compare through Assign, so storing an equal value costs no rebuild; enabling, disabling
 * and reparenting request one through SetDirty too.
 */
#include "engine/ui/LayoutElement.h"

#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {
template <class T>
bool Assign(T& field, T value) {
  if (field == value) return false;
  field = value;
  return true;
}
}  // namespace

void LayoutElement::SetIgnoreLayout(bool v) {
  if (Assign(ignoreLayout_, v)) SetDirty();
}
void LayoutElement::SetMinWidth(float v) {
  if (Assign(minWidth_, v)) SetDirty();
}
void LayoutElement::SetMinHeight(float v) {
  if (Assign(minHeight_, v)) SetDirty();
}
void LayoutElement::SetPreferredWidth(float v) {
  if (Assign(preferredWidth_, v)) SetDirty();
}
void LayoutElement::SetPreferredHeight(float v) {
  if (Assign(preferredHeight_, v)) SetDirty();
}
void LayoutElement::SetFlexibleWidth(float v) {
  if (Assign(flexibleWidth_, v)) SetDirty();
}
void LayoutElement::SetFlexibleHeight(float v) {
  if (Assign(flexibleHeight_, v)) SetDirty();
}
void LayoutElement::SetLayoutPriority(int v) {
  if (Assign(layoutPriority_, v)) SetDirty();
}

void LayoutElement::OnEnable() { SetDirty(); }
void LayoutElement::OnDisable() { SetDirty(); }
void LayoutElement::OnTransformParentChanged() { SetDirty(); }

void LayoutElement::SetDirty() {
  // An inactive object marks nothing; OnEnable makes the request when it becomes active. Disabling
  // just the component still marks, so layout stops using its sizes.
  if (!gameObject() || !gameObject()->activeInHierarchy()) return;
  LayoutRebuilder::MarkLayoutForRebuild(rectTransform());
}

}  // namespace engine
