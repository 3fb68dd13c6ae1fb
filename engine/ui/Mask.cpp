/*
 * Ties a mask to its rectangle: Awake stores it in the rectangle's mask_ and OnDestroy takes it
 * out, while enabling and disabling report a structure change to the UI module.
 */
#include "engine/ui/Mask.h"

#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiModule.h"

namespace engine {

Graphic* Mask::graphic() const {
  auto* rt = dynamic_cast<RectTransform*>(transform());
  Graphic* g = rt ? rt->graphicComponent() : nullptr;
  return (g && g->alive()) ? g : nullptr;
}

bool Mask::MaskEnabled() const {
  Graphic* g = graphic();
  return isActiveAndEnabled() && g && g->isActiveAndEnabled();
}

void Mask::Awake() {
  UIBehaviour::Awake();
  if (RectTransform* rt = rectTransform()) rt->mask_ = this;
}

void Mask::OnDestroy() {
  // Cleared only while it still names this mask, as another that woke later on the same rectangle
  // replaces it.
  if (auto* rt = dynamic_cast<RectTransform*>(transform()); rt && rt->mask_ == this) rt->mask_ = nullptr;
  UIBehaviour::OnDestroy();
}

void Mask::OnEnable() { UiModule::NotifyStructureChanged(); }
void Mask::OnDisable() { UiModule::NotifyStructureChanged(); }

}  // namespace engine
