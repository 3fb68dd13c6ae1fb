/*
 * Carries a popup from injection through its animations to its destruction. Start prepares the
 * content and lets the kind fill itself through Init, while Show starts the scaling and the fade
 * as separate tasks run on the popup. Both tasks step once a frame and use the easing functions
 * for their curves. Close stops them, after telling the signal bus, and destroys the object.
 */
#include "framework/popup/ZorvikPopup.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/async/Run.h"
#include "engine/async/Waits.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "framework/popup/ZorvikPopupFactory.h"
#include "framework/popup/ZorvikPopupOnCloseSignal.h"

namespace RuzaduVaved::Framework::Popup {

ZorvikPopup* ZorvikPopup::Factory::Create(const engine::Prefab& popupTemplate) {
  return factory ? factory->Create(popupTemplate) : nullptr;
}

void ZorvikPopup::OnCloned(const engine::CloneMap& map) {
  background = map.Remap(background.get());
  popupContent = map.Remap(popupContent.get());
}

void ZorvikPopup::InjectDependencies(engine::DiContainer& container) {
  // The bus is set first, so a kind can already rely on it in OnInjected.
  Construct(container.Resolve<engine::SignalBus>());
  OnInjected(container);
}

engine::GameObject* ZorvikPopup::Content() {
  // The fallback is stored because ScaleAnimation reads popupContent directly and skips the
  // scaling when it is unset.
  if (!popupContent) popupContent = gameObject();
  return popupContent.get();
}

void ZorvikPopup::Start() {
  Content();
  if (background) OnFadeUpdate(0.0f);
  Init();
}

void ZorvikPopup::Show(float animationDuration) {
  Content()->transform()->SetLocalScale(engine::Vector3(0.001f, 0.001f, 0.001f));
  engine::Run(this, ScaleAnimation(0.0f, 1.0f, animationDuration));
  if (background) {
    // The image's present alpha is the fade's target, so it is read before being zeroed. Start
    // zeroes it too, so a Show after Start would fade to 0.
    float alpha = background->color().a;
    OnFadeUpdate(0.0f);
    engine::Run(this, Fade(0.0f, alpha, kFadeDuration));
  }
}

void ZorvikPopup::OnFadeUpdate(float newAlpha) {
  if (!background) return;
  engine::Color color = background->color();
  color.a = newAlpha;
  background->SetColor(color);
}

// The first step comes in the next frame, so the popup shows at its smallest in the frame it appears.
engine::Task<> ZorvikPopup::ScaleAnimation(float from, float to, float duration) {
  float timer = 0.0f;
  co_await engine::NextFrame();
  while (timer < duration) {
    timer += engine::Time::deltaTime();
    float s = from + (to - from) * EaseOutBack(0.0f, 1.0f, std::min(timer / duration, 1.0f));
    if (popupContent) popupContent->transform()->SetLocalScale(engine::Vector3(s, s, s));
    co_await engine::NextFrame();
  }
  // Sets the exact end value, also when duration is 0 or less and the loop never runs.
  if (popupContent) popupContent->transform()->SetLocalScale(engine::Vector3(to, to, to));
}

engine::Task<> ZorvikPopup::Fade(float from, float to, float duration) {
  float timer = 0.0f;
  co_await engine::NextFrame();
  while (timer < duration) {
    timer += engine::Time::deltaTime();
    float alpha = from + (to - from) * EaseOutSine(0.0f, 1.0f, std::min(timer / duration, 1.0f));
    OnFadeUpdate(std::clamp(alpha, 0.0f, 1.0f));
    co_await engine::NextFrame();
  }
  OnFadeUpdate(to);
}

void ZorvikPopup::Close() {
  if (closed) return;
  // Set before the signal goes out, so a listener that calls Close again returns at once.
  closed = true;
  // Fired before Destroy, so listeners get the signal before the popup's destruction is requested.
  if (_signalBus) _signalBus->Fire(ZorvikPopupOnCloseSignal(this));
  engine::StopAllTasks(this);
  engine::Object::Destroy(gameObject());
}

// Overshoots, then settles: value 0.5 gives v = -0.5 and 0.25 * 0.35079 + 1, about 1.088 of the
// way, while 0 gives start and 1 gives end.
float ZorvikPopup::EaseOutBack(float start, float end, float value) {
  float v = value - 1.0f;
  return start + (end - start) * (v * v * (2.70158f * v + 1.70158f) + 1.0f);
}

// Fast at first, then slowing: value 0.5 gives sin(pi / 4), about 0.707 of the way.
float ZorvikPopup::EaseOutSine(float start, float end, float value) {
  return start + (end - start) * std::sin(value * std::numbers::pi_v<float> / 2.0f);
}

}  // namespace RuzaduVaved::Framework::Popup
