/*
 * Moves a ball and fades two labels in answer to the on and off events of the toggle on the same
 * object. Awake looks up the toggle, OnEnable subscribes and OnDisable unsubscribes. Start places
 * everything at the current state at once, and later switches are animated by Slide.
 */
#include "ui/buttons/CustomToggleButtonBehaviour.h"

#include "core/utilities/GraphicExtensions.h"
#include "engine/core/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "ui/buttons/BaseToggleButton.h"

namespace RuzaduVaved {

// The toggle reference and the event tokens are left out: they belong to the source's toggle and
// subscriptions, and the copy gets its own in Awake and OnEnable.
CustomToggleButtonBehaviour::CustomToggleButtonBehaviour(const CustomToggleButtonBehaviour& other)
    : engine::Behaviour(other),
      ball(other.ball),
      ballOnPosition(other.ballOnPosition),
      ballOffPosition(other.ballOffPosition),
      onText(other.onText),
      offText(other.offText),
      minAlphaFade(other.minAlphaFade) {}

void CustomToggleButtonBehaviour::OnCloned(const engine::CloneMap& map) {
  engine::Behaviour::OnCloned(map);
  ball = map.Remap(ball.get());
  ballOnPosition = map.Remap(ballOnPosition.get());
  ballOffPosition = map.Remap(ballOffPosition.get());
  onText = map.Remap(onText.get());
  offText = map.Remap(offText.get());
}

void CustomToggleButtonBehaviour::Awake() { baseToggleButton = GetComponent<BaseToggleButton>(); }

void CustomToggleButtonBehaviour::Start() {
  // BaseToggleButton::Initialize raises no event, so the first pose is read from the toggle
  // instead of awaited.
  if (baseToggleButton) Initialize(baseToggleButton->ToggleState());
}

void CustomToggleButtonBehaviour::OnEnable() {
  if (!baseToggleButton) return;
  // The handlers capture `this`, so OnDisable has to remove them before this object goes away.
  onToken = baseToggleButton->OnToggleOnEvent().Subscribe([this] { SetOn(0.2f, 0.05f); });
  offToken = baseToggleButton->OnToggleOffEvent().Subscribe([this] { SetOff(0.2f, 0.05f); });
}

void CustomToggleButtonBehaviour::OnDisable() {
  if (!baseToggleButton) return;
  baseToggleButton->OnToggleOnEvent().Unsubscribe(onToken);
  baseToggleButton->OnToggleOffEvent().Unsubscribe(offToken);
  onToken = {};
  offToken = {};
}

void CustomToggleButtonBehaviour::Initialize(bool state) {
  toggleState = state;
  engine::Transform* anchor = state ? ballOnPosition.get() : ballOffPosition.get();
  // Copies a local position, so the ball and its anchors must share a parent space for them to
  // line up. Slide relies on the same.
  if (ball && anchor) ball->SetLocalPosition(anchor->localPosition());
  if (onText) GraphicExtensions::SetAlpha(onText.get(), state ? 1.0f : minAlphaFade);
  if (offText) GraphicExtensions::SetAlpha(offText.get(), state ? minAlphaFade : 1.0f);
}

void CustomToggleButtonBehaviour::SetOn(float duration, float delay) { Slide(true, duration, delay); }

void CustomToggleButtonBehaviour::SetOff(float duration, float delay) { Slide(false, duration, delay); }

void CustomToggleButtonBehaviour::Slide(bool on, float duration, float delay) {
  engine::Transform* anchor = on ? ballOnPosition.get() : ballOffPosition.get();
  if (ball && anchor) {
    engine::Tweens::LocalMove(ball.get(), anchor->localPosition(), duration)
        .SetDelay(delay)
        .SetEase(engine::Ease::OutCubic);
  }
  // The labels settle before the ball: for a duration of 0.2 and a delay of 0.05 the fade takes
  // 0.13 s and ends at 0.18 s, the slide at 0.25 s.
  const float fadeTime = 0.65f * duration;
  if (onText) engine::Tweens::Fade(onText.get(), on ? 1.0f : minAlphaFade, fadeTime).SetDelay(delay);
  if (offText) engine::Tweens::Fade(offText.get(), on ? minAlphaFade : 1.0f, fadeTime).SetDelay(delay);
}

}  // namespace RuzaduVaved
