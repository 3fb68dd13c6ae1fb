/*
 * Flips an on/off state on click and shows it through up to four looks, each with its own use
 * switch. The code here reads and writes the state through the virtual ToggleState pair, so a
 * derived class can keep it elsewhere. A click runs ClickSteps and then OnToggle, which stores the
 * new state, raises its event and redraws.
 */
#include "ui/buttons/BaseToggleButton.h"

#include "core/audio/SoundType.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace RuzaduVaved {

using SoundSystem::SoundType;

// Points the clone at its own parts; otherwise its updates would change the original's icon, label
// and objects.
void BaseToggleButton::OnCloned(const engine::CloneMap& map) {
  BaseButton::OnCloned(map);
  buttonIcon = map.Remap(buttonIcon.get());
  buttonText = map.Remap(buttonText.get());
  enabledObject = map.Remap(enabledObject.get());
  disabledObject = map.Remap(disabledObject.get());
}

bool BaseToggleButton::IsButtonIconRequired() const { return (useColor || useIcon) && !buttonIcon; }

bool BaseToggleButton::IsButtonTextRequired() const { return useText && !buttonText; }

// The state is stored first because UpdateButton draws from it. With useObject on, both objects
// are activated before UpdateButton hides one of them; in the reverse order both would stay
// visible.
void BaseToggleButton::Initialize(bool state) {
  ToggleState(state);
  if (buttonIcon) buttonIcon->gameObject()->SetActive(useIcon || useColor);
  if (buttonText) buttonText->gameObject()->SetActive(useText);
  if (enabledObject) enabledObject->SetActive(useObject);
  if (disabledObject) disabledObject->SetActive(useObject);
  UpdateButton();
}

void BaseToggleButton::OnPointerClick(engine::PointerEventData&) {
  ClickSteps();
  OnToggle();
}

void BaseToggleButton::PlaySound() {
  if (!IsInteractable()) {
    PlaySound(SoundType::Common::ButtonInactive);
  } else {
    // On a plain toggle this runs before the flip: clicking one that is off plays ButtonDisabled
    // and then turns it on.
    PlaySound(ToggleState() ? SoundType::Common::ButtonEnabled : SoundType::Common::ButtonDisabled);
  }
}

void BaseToggleButton::OnToggle() {
  ToggleState(!ToggleState());
  // Listeners already read the new state here, but the look is still the old one until
  // UpdateButton.
  RaiseStateEvent();
  UpdateButton();
}

void BaseToggleButton::RaiseStateEvent() {
  if (ToggleState()) {
    onToggleOnEvent.Raise();
  } else {
    onToggleOffEvent.Raise();
  }
}

void BaseToggleButton::UpdateButton() {
  UpdateColor();
  UpdateIcon();
  UpdateText();
  UpdateObject();
}

void BaseToggleButton::UpdateColor() {
  if (useColor && buttonIcon) buttonIcon->SetColor(ToggleState() ? enabledColor : disabledColor);
}

void BaseToggleButton::UpdateIcon() {
  if (useIcon && buttonIcon && enabledIcon && disabledIcon) {
    buttonIcon->SetSprite(ToggleState() ? enabledIcon : disabledIcon);
  }
}

void BaseToggleButton::UpdateText() {
  if (buttonText && useText) buttonText->SetText(ToggleState() ? enabledText : disabledText);
}

void BaseToggleButton::UpdateObject() {
  if (!useObject || !enabledObject || !disabledObject) return;
  enabledObject->SetActive(ToggleState());
  disabledObject->SetActive(!ToggleState());
}

}  // namespace RuzaduVaved
