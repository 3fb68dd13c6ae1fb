#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace engine {
class Text;
class Transform;
}  // namespace engine

namespace RuzaduVaved {

class BaseToggleButton;

// A ball that slides between an on and an off anchor as its toggle switches, with the label of
// the current state lit and the other dimmed.
class CustomToggleButtonBehaviour : public engine::Behaviour {
 public:
  CustomToggleButtonBehaviour() = default;
  CustomToggleButtonBehaviour(const CustomToggleButtonBehaviour& other);
  void OnCloned(const engine::CloneMap& map) override;

  // Editor data.
  engine::Ref<engine::Transform> ball;
  engine::Ref<engine::Transform> ballOnPosition;
  engine::Ref<engine::Transform> ballOffPosition;
  engine::Ref<engine::Text> onText;
  engine::Ref<engine::Text> offText;
  float minAlphaFade = 0.0f;

  // Puts the ball and the labels at the state at once.
  void Initialize(bool state);
  void SetOn(float duration, float delay);
  void SetOff(float duration, float delay);

 protected:
  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Slide(bool on, float duration, float delay);

  engine::Ref<BaseToggleButton> baseToggleButton;
  bool toggleState = false;
  engine::EventToken onToken;
  engine::EventToken offToken;
};

}  // namespace RuzaduVaved
