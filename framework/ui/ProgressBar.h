#pragma once

#include "engine/async/Task.h"
#include "engine/async/TaskHandle.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
}

namespace RuzaduVaved::Framework::UI {

// A filled image that moves towards its target over a short time; a new target replaces the
// running move, which goes on from the fill reached so far.
class ProgressBar : public engine::Behaviour {
 public:
  // The target is begin + (end - begin) * percentage, the percentage and the result kept in 0..1.
  void UpdateProgress(float percentage, float begin, float end);
  float currentFillAmount() const { return _currentFillAmount; }

  void OnCloned(const engine::CloneMap& map) override;

  // Editor data.
  engine::Ref<engine::Image> filler;
  float fillDuration = 0.2f;

 protected:
  void Awake() override;

 private:
  engine::Task<> Animate(float target);

  float _currentFillAmount = 0.0f;
  engine::TaskHandle animation;
};

}  // namespace RuzaduVaved::Framework::UI
