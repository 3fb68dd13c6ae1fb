/*
 * Runs an endless sweep of one element along a bar. Awake finds the transform that Shine, started
 * from Start, moves each frame.
 */
#include "framework/ui/ProgressBarShineEffect.h"

#include <algorithm>

#include "engine/async/Run.h"
#include "engine/async/Waits.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"

namespace RuzaduVaved::Framework::UI {

void ProgressBarShineEffect::Awake() { _rectTransform = GetComponent<engine::RectTransform>(); }

void ProgressBarShineEffect::Start() { engine::Run(this, Shine()); }

engine::Task<> ProgressBarShineEffect::Shine() {
  if (!_rectTransform) co_return;
  float timer = 0.0f;
  float y = _rectTransform->anchoredPosition().y;
  while (true) {
    timer += engine::Time::deltaTime();
    // With the default values, 0.375 s gives t = 0.5 and x = 0, the middle of the sweep.
    float t = traverseDuration > 0.0f ? std::clamp(timer / traverseDuration, 0.0f, 1.0f) : 1.0f;
    _rectTransform->SetAnchoredPosition(engine::Vector2(start + (end - start) * t, y));
    co_await engine::NextFrame();
    // The element may have been destroyed during the wait.
    if (!_rectTransform) co_return;
    // Tested after the frame, so the end position is shown before the rest.
    if (timer >= traverseDuration) {
      timer = 0.0f;
      co_await engine::Delay(loopDelay);
    }
  }
}

}  // namespace RuzaduVaved::Framework::UI
