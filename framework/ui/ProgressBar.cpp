/*
 * Turns progress reports into a smooth fill. UpdateProgress stores the target at once and starts
 * Animate, so currentFillAmount can run ahead of what the image shows.
 */
#include "framework/ui/ProgressBar.h"

#include <algorithm>

#include "engine/async/Run.h"
#include "engine/async/Waits.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"

namespace RuzaduVaved::Framework::UI {

void ProgressBar::OnCloned(const engine::CloneMap& map) { filler = map.Remap(filler.get()); }

void ProgressBar::Awake() {
  _currentFillAmount = 0.0f;
  if (filler) filler->SetFillAmount(0.0f);
  animation = {};
}

void ProgressBar::UpdateProgress(float percentage, float begin, float end) {
  float p = std::clamp(percentage, 0.0f, 1.0f);
  _currentFillAmount = std::clamp(begin + (end - begin) * p, 0.0f, 1.0f);
  // Two running moves would both write the fill, so the old one stops first.
  animation.Stop();
  animation = engine::Run(this, Animate(_currentFillAmount));
}

engine::Task<> ProgressBar::Animate(float target) {
  if (!filler) co_return;
  float origin = filler->fillAmount();
  float timer = 0.0f;
  while (timer <= fillDuration) {
    // Halfway through the duration t is 0.5, so a move from 0.2 to 0.6 shows 0.4; a zero duration
    // jumps straight to the target.
    float t = fillDuration > 0.0f ? std::clamp(timer / fillDuration, 0.0f, 1.0f) : 1.0f;
    if (filler) filler->SetFillAmount(origin + (target - origin) * t);
    co_await engine::NextFrame();
    timer += engine::Time::deltaTime();
  }
  if (filler) filler->SetFillAmount(target);
}

}  // namespace RuzaduVaved::Framework::UI
