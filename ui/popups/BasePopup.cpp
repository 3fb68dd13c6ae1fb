/*
 * Connects a tap on the background to closing the popup, and schedules the object's destruction
 * once it has disappeared.
 */
#include "ui/popups/BasePopup.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace RuzaduVaved::PopupSystem {

void BasePopup::OnCloned(const engine::CloneMap& map) {
  BasePanel::OnCloned(map);
  background = map.Remap(background.get());
  backgroundButton = map.Remap(backgroundButton.get());
}

void BasePopup::Initialize() {
  BasePanel::Initialize();
  // Bound to a virtual member, so a subclass that overrides OnBackgroundTap receives the tap
  // instead.
  if (backgroundButton) backgroundButton->onClick().AddListener(this, &BasePopup::OnBackgroundTap);
}

void BasePopup::OnBackgroundTap() { Disappear(); }

void BasePopup::PostDisappear() {
  BasePanel::PostDisappear();
  engine::Object::Destroy(gameObject(), kDestroyDelay);
}

}  // namespace RuzaduVaved::PopupSystem
