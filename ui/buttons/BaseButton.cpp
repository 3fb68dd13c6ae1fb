/*
 * Turns pointer press, release and click into sounds, a haptic, a log line and events. Awake makes
 * sure a standard button sits on the same object, and that button's interactable flag decides
 * which click feedback plays and whether the click is raised. Clicks run through ClickSteps, whose
 * sound, haptic and log steps derived classes can override. Press and release do not look at the
 * flag.
 */
#include "ui/buttons/BaseButton.h"

#include <typeinfo>

#include "core/audio/SoundService.h"
#include "core/audio/SoundType.h"
#include "core/registry/Zorvik.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/TypeName.h"
#include "engine/platform/HapticPatterns.h"
#include "engine/ui/Button.h"

namespace RuzaduVaved {

using engine::HapticPatterns;

// Leaves out `button`, which would still point at the source's button; Awake finds or adds the
// copy's own. Members are listed by hand, so a new field must be added here or copies get its
// default.
BaseButton::BaseButton(const BaseButton& other)
    : engine::UIBehaviour(other),
      engine::IPointerClickHandler(other),
      engine::IPointerDownHandler(other),
      engine::IPointerUpHandler(other),
      description(other.description),
      playClickSound(other.playClickSound),
      playDownSound(other.playDownSound),
      playUpSound(other.playUpSound),
      triggerHaptic(other.triggerHaptic),
      logEvent(other.logEvent),
      onPointerClickEvent(other.onPointerClickEvent),
      onPointerDownEvent(other.onPointerDownEvent),
      onPointerUpEvent(other.onPointerUpEvent) {}

void BaseButton::Awake() {
  engine::UIBehaviour::Awake();
  button = GetComponent<engine::Button>();
  if (!button) button = gameObject()->AddComponent<engine::Button>();
}

// typeid on *this gives the most derived class. In "RuzaduVaved::DefaultButton" the last "::" is
// at 11, so the text from 13 on is kept: "DefaultButton".
std::string BaseButton::Description() const {
  if (!description.empty()) return description;
  std::string name = engine::DemangledName(typeid(*this));
  auto cut = name.rfind("::");
  return cut == std::string::npos ? name : name.substr(cut + 2);
}

// Without a standard button, as before Awake, this is false and a click counts as refused.
bool BaseButton::IsInteractable() const { return button && button->interactable(); }

void BaseButton::IsInteractable(bool value) {
  if (button) button->SetInteractable(value);
}

void BaseButton::SetActive(bool isActive) { gameObject()->SetActive(isActive); }

void BaseButton::SetInteractable(bool isInteractable) { IsInteractable(isInteractable); }

void BaseButton::PlaySound(std::string_view name) {
  if (auto* sounds = Zorvik::GetService<SoundSystem::SoundService>()) sounds->Play(name);
}

void BaseButton::PlaySound() {
  PlaySound(IsInteractable() ? SoundSystem::SoundType::Common::ButtonTap
                             : SoundSystem::SoundType::Common::ButtonInactive);
}

void BaseButton::TriggerHaptic() {
  HapticPatterns::PlayPreset(IsInteractable() ? HapticPatterns::PresetType::Selection
                                              : HapticPatterns::PresetType::Warning);
}

void BaseButton::LogEvent() { engine::Log::Info("Button clicked: " + Description()); }

void BaseButton::ClickSteps() {
  if (playClickSound) PlaySound();
  if (triggerHaptic) TriggerHaptic();
  if (!IsInteractable()) return;
  if (logEvent) LogEvent();
  // Raised last, so whatever a listener changes cannot alter the sound, haptic or log line of this
  // click.
  onPointerClickEvent.Raise();
}

void BaseButton::OnPointerClick(engine::PointerEventData&) { ClickSteps(); }

void BaseButton::OnPointerDown(engine::PointerEventData&) {
  // The overload with a name is static, so overriding PlaySound() changes the click sound but not
  // this one.
  if (playDownSound) PlaySound(SoundSystem::SoundType::Common::ButtonDown);
  onPointerDownEvent.Raise();
}

void BaseButton::OnPointerUp(engine::PointerEventData&) {
  if (playUpSound) PlaySound(SoundSystem::SoundType::Common::ButtonUp);
  onPointerUpEvent.Raise();
}

}  // namespace RuzaduVaved
