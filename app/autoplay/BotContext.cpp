/*
 * Turns questions about the screen into button lookups and turns decisions into scripted input. A
 * button counts as reachable only if a raycast at the centre of its screen rectangle hits the
 * button or one of its children first, so covered buttons are left out. Every tap or key press
 * stores its handle in one member, which Busy reads to hold the bots back until the input has
 * played.
 */
#include "app/autoplay/BotContext.h"

#include <algorithm>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/input/InputScript.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace autoplay {

namespace {
engine::Vector2 Centre(const engine::Component* button) {
  auto* rect = button->GetComponent<engine::RectTransform>();
  auto* canvas = button->GetComponentInParent<engine::Canvas>();
  // Overlay canvases are measured without a camera; the others use the canvas's own.
  const engine::Camera* camera =
      canvas && canvas->renderMode() != engine::RenderMode::ScreenSpaceOverlay ? canvas->worldCamera() : nullptr;
  engine::Rect screen = engine::RectTransformUtility::ScreenRect(rect, camera);
  return screen.center();
}

// Whether the front-most thing under the point is the button (or a part of it).
bool Reaches(engine::Button* button, engine::Vector2 point) {
  engine::EventSystem* events = engine::EventSystem::current();
  if (!events) return false;
  std::vector<engine::RaycastResult> hits = events->RaycastAll(point);
  if (hits.empty() || !hits.front().gameObject) return false;
  return hits.front().gameObject->transform()->IsChildOf(button->transform());
}
}  // namespace

// A zero seed is replaced because the shifts and xors in Range would turn zero into zero forever.
BotContext::BotContext(const AutoplayOptions& options)
    : skill_(std::clamp(options.skill, 0.0f, 1.0f)), state_(options.seed ? options.seed : 0x9E3779B9u) {}

float BotContext::Now() const { return engine::Time::unscaledTime(); }

float BotContext::Range(float min, float max) {
  state_ ^= state_ << 13;
  state_ ^= state_ >> 17;
  state_ ^= state_ << 5;
  return min + (max - min) * static_cast<float>(state_ % 1000000u) / 999999.0f;
}

// The strict comparison means a probability of 0 never succeeds.
bool BotContext::Chance(float probability) { return Range(0.0f, 1.0f) < probability; }

engine::Button* BotContext::FindReachableButton(std::string_view name, const engine::GameObject* root) const {
  for (engine::Button* button : engine::Object::FindObjectsOfType<engine::Button>()) {
    if (button->name() != name || !button->isActiveAndEnabled() || !button->IsInteractable()) continue;
    if (root && !button->transform()->IsChildOf(root->transform())) continue;
    if (Reaches(button, Centre(button))) return button;
  }
  return nullptr;
}

std::vector<engine::Button*> BotContext::FindReachableButtons(std::string_view name, const engine::GameObject* root) const {
  std::vector<engine::Button*> found;
  for (engine::Button* button : engine::Object::FindObjectsOfType<engine::Button>()) {
    if (button->name() != name || !button->isActiveAndEnabled() || !button->IsInteractable()) continue;
    if (root && !button->transform()->IsChildOf(root->transform())) continue;
    if (Reaches(button, Centre(button))) found.push_back(button);
  }
  return found;
}

// Accepts null, so a lookup's result can be passed straight in. The reach is tested again at the
// moment of the tap, and false means that no input was started.
bool BotContext::Tap(engine::Button* button) {
  if (!button) return false;
  engine::Vector2 point = Centre(button);
  if (!Reaches(button, point)) return false;
  tap_ = engine::InputScript().Tap(point).Play();
  return true;
}

void BotContext::TapAt(engine::Vector2 point) { tap_ = engine::InputScript().Tap(point).Play(); }

void BotContext::Press(engine::KeyCode key) { tap_ = engine::InputScript().Key(key).Play(); }

engine::Vector2 BotContext::ScreenCentre(const engine::Component* ui) { return ui ? Centre(ui) : engine::Vector2(); }

bool Patience::Ready(const void* target, float now, float seconds) {
  if (target != target_) {
    target_ = target;
    since_ = now;
  }
  return now - since_ >= seconds;
}

}  // namespace autoplay
