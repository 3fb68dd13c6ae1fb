#pragma once

#include <string>
#include <string_view>

#include "engine/core/Ref.h"
#include "engine/core/UiEvent.h"
#include "engine/ui/IPointerClickHandler.h"
#include "engine/ui/IPointerDownHandler.h"
#include "engine/ui/IPointerUpHandler.h"
#include "engine/ui/UIBehaviour.h"

namespace engine {
class Button;
}

namespace RuzaduVaved {

// What every tappable control adds to the standard button on its object: press, release and
// click events, the standard button sounds, a haptic tap and a log line per accepted click. A
// click on a button that is not interactable still sounds and vibrates (as refused), but is
// neither logged nor raised.
class BaseButton : public engine::UIBehaviour,
                   public engine::IPointerClickHandler,
                   public engine::IPointerDownHandler,
                   public engine::IPointerUpHandler {
 public:
  BaseButton() = default;
  BaseButton(const BaseButton& other);

  // Editor data.
  std::string description;
  bool playClickSound = true;
  bool playDownSound = true;
  bool playUpSound = true;
  bool triggerHaptic = true;
  bool logEvent = true;

  // Content wires listeners into these; game code adds and removes its own.
  engine::UiEvent<>& OnPointerClickEvent() { return onPointerClickEvent; }
  engine::UiEvent<>& OnPointerDownEvent() { return onPointerDownEvent; }
  engine::UiEvent<>& OnPointerUpEvent() { return onPointerUpEvent; }
  // The description, or the class name of the concrete button.
  std::string Description() const;
  // The standard button's own interactable flag.
  bool IsInteractable() const;
  void IsInteractable(bool value);
  engine::Button* StandardButton() const { return button.get(); }

  void OnPointerClick(engine::PointerEventData& eventData) override;
  void OnPointerDown(engine::PointerEventData& eventData) override;
  void OnPointerUp(engine::PointerEventData& eventData) override;
  virtual void SetActive(bool isActive);
  virtual void SetInteractable(bool isInteractable);

  // Plays `name` through the sound service, when there is one.
  static void PlaySound(std::string_view name);

 protected:
  void Awake() override;

  virtual void PlaySound();
  virtual void TriggerHaptic();
  virtual void LogEvent();
  // Steps of an accepted or refused click: sound, haptic, then (when interactable) the log
  // line and the click event.
  void ClickSteps();

  engine::UiEvent<> onPointerClickEvent;
  engine::UiEvent<> onPointerDownEvent;
  engine::UiEvent<> onPointerUpEvent;
  engine::Ref<engine::Button> button;
};

}  // namespace RuzaduVaved
