/*
 * Plays the chosen haptic on press and on release without checking the interactable flag; Awake
 * adds a standard button when the object has none.
 */
#include "ui/buttons/ButtonHaptic.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"

namespace RuzaduVaved {

void ButtonHaptic::Awake() {
  engine::UIBehaviour::Awake();
  if (!GetComponent<engine::Button>()) gameObject()->AddComponent<engine::Button>();
}

void ButtonHaptic::OnPointerDown(engine::PointerEventData&) { engine::HapticPatterns::PlayPreset(hapticType); }

void ButtonHaptic::OnPointerUp(engine::PointerEventData&) { engine::HapticPatterns::PlayPreset(hapticType); }

}  // namespace RuzaduVaved
