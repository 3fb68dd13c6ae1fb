#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transient.h"
#include "engine/gestures/FingerFilter.h"
#include "engine/math/Vector3.h"

namespace engine {
class Finger;
class VirtualCamera;
struct CameraBody;
}  // namespace engine

namespace RuzaduVaved {

// Zooms the upgrade view's camera with a pinch that began on the character, and moves its follow
// target up or down towards the height under the pinch. Its finger operations are wired to the
// touch library's events by the scene; the zoom stays between pinches and openings.
class CharacterUpgradeCameraPinchHandler : public engine::Behaviour {
 public:
  CharacterUpgradeCameraPinchHandler();

  float zoomMultiplier = 0.5f;
  engine::FingerFilter Use;

  void ActivateCamera(bool isActive);
  void OnFingerDown(engine::Finger* finger);
  void OnFingerUpdate(engine::Finger* finger);
  void OnFingerUp(engine::Finger* finger) { (void)finger; }

  engine::VirtualCamera* VirtualCamera();
  float CurrentZoomValue() const { return currentZoomValue; }

  void OnCloned(const engine::CloneMap& map) override;

 protected:
  void Awake() override;

 private:
  // The camera's follow transposer: its body.
  engine::CameraBody* Transposer();

  // Taken from its own object when it wakes.
  struct Runtime {
    engine::Ref<engine::VirtualCamera> virtualCamera;
    engine::Vector3 initialFollowOffset;
    engine::Ref<engine::Transform> followTarget;
    engine::Vector3 initialFollowTargetPos;
  };
  engine::Transient<Runtime> run;
  float lerpValue = 1.0f;
  float currentFollowTargetHeight = 1.0f;
  float currentZoomValue = 1.0f;
  float oldZoomValue = 1.0f;
};

}  // namespace RuzaduVaved
