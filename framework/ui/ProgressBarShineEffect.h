#pragma once

#include "engine/async/Task.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class RectTransform;
}

namespace RuzaduVaved::Framework::UI {

// Sweeps its element across the bar from `start` to `end` (horizontal anchored positions), rests
// `loopDelay` seconds and sweeps again, for as long as it lives.
class ProgressBarShineEffect : public engine::Behaviour {
 public:
  engine::Task<> Shine();

  // Editor data.
  float start = -320.0f;
  float end = 320.0f;
  float traverseDuration = 0.75f;
  float loopDelay = 0.15f;

 protected:
  void Awake() override;
  void Start() override;

 private:
  engine::Ref<engine::RectTransform> _rectTransform;
};

}  // namespace RuzaduVaved::Framework::UI
