#pragma once

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/UiEvent.h"
#include "engine/math/Color.h"
#include "ui/buttons/BaseButton.h"

namespace engine {
class Image;
class Sprite;
class Text;
}  // namespace engine

namespace RuzaduVaved {

// A button with an on/off state, shown by the image's colour or picture, the label's text or one
// of two objects. A click sounds for the state it leaves, then flips the state, whether the
// button is interactable or not.
class BaseToggleButton : public BaseButton {
 public:
  BaseToggleButton() = default;
  BaseToggleButton(const BaseToggleButton& other) = default;
  void OnCloned(const engine::CloneMap& map) override;

  // Editor data.
  engine::Ref<engine::Image> buttonIcon;
  engine::Ref<engine::Text> buttonText;
  bool useColor = false;
  engine::Color enabledColor{1.0f, 1.0f, 1.0f, 1.0f};
  engine::Color disabledColor{1.0f, 1.0f, 1.0f, 0.2f};
  bool useIcon = false;
  std::shared_ptr<engine::Sprite> enabledIcon;
  std::shared_ptr<engine::Sprite> disabledIcon;
  bool useText = false;
  std::string enabledText = "ON";
  std::string disabledText = "OFF";
  bool useObject = false;
  engine::Ref<engine::GameObject> enabledObject;
  engine::Ref<engine::GameObject> disabledObject;

  engine::UiEvent<>& OnToggleOnEvent() { return onToggleOnEvent; }
  engine::UiEvent<>& OnToggleOffEvent() { return onToggleOffEvent; }
  // Editor hints: a use switch is on without what it needs.
  bool IsButtonIconRequired() const;
  bool IsButtonTextRequired() const;

  virtual bool ToggleState() const { return toggleState; }
  virtual void ToggleState(bool value) { toggleState = value; }
  // Sets the state and the look, without events or sounds.
  virtual void Initialize(bool state);

  void OnPointerClick(engine::PointerEventData& eventData) override;

 protected:
  using BaseButton::PlaySound;
  void PlaySound() override;
  virtual void OnToggle();
  // Raises the event of the state the toggle is in now.
  void RaiseStateEvent();
  virtual void UpdateButton();
  virtual void UpdateColor();
  virtual void UpdateIcon();
  virtual void UpdateText();
  virtual void UpdateObject();

  engine::UiEvent<> onToggleOnEvent;
  engine::UiEvent<> onToggleOffEvent;
  bool toggleState = false;
};

}  // namespace RuzaduVaved
