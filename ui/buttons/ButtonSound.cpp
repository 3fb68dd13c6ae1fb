/*
 * Plays a fixed sound for click, press and release, each behind its own switch. It borrows
 * BaseButton's static PlaySound, so the object needs no BaseButton, and Awake adds a standard
 * button when there is none.
 */
#include "ui/buttons/ButtonSound.h"

#include "core/audio/SoundType.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "ui/buttons/BaseButton.h"

namespace RuzaduVaved {

using SoundSystem::SoundType;

void ButtonSound::Awake() {
  engine::UIBehaviour::Awake();
  if (!GetComponent<engine::Button>()) gameObject()->AddComponent<engine::Button>();
}

void ButtonSound::OnPointerClick(engine::PointerEventData&) {
  if (playTapSound) BaseButton::PlaySound(SoundType::Common::ButtonTap);
}

void ButtonSound::OnPointerDown(engine::PointerEventData&) {
  if (playDownSound) BaseButton::PlaySound(SoundType::Common::ButtonDown);
}

void ButtonSound::OnPointerUp(engine::PointerEventData&) {
  if (playUpSound) BaseButton::PlaySound(SoundType::Common::ButtonUp);
}

}  // namespace RuzaduVaved
