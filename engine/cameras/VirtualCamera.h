#pragma once

#include <cstdint>

#include "engine/cameras/CameraState.h"
#include "engine/cameras/LensSettings.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transient.h"

namespace engine {

class CameraNoise;
class ImpulseListener;

// How the body places the camera: not at all (where its transform is), or at an offset
// from the follow target.
enum class CameraBodyType { None, FollowOffset };
// The space the follow offset is in: the world's, the target's turned about world up only,
// or the target's own.
enum class CameraBindingMode { WorldSpace, LockToTargetWithWorldUp, LockToTarget };

struct CameraBody {
  CameraBodyType type = CameraBodyType::FollowOffset;
  CameraBindingMode bindingMode = CameraBindingMode::WorldSpace;
  Vector3 followOffset{0.0f, 0.0f, -10.0f};
  // Seconds to close most of the distance, per axis of the binding space (0: at once).
  Vector3 damping{1.0f, 1.0f, 1.0f};
};

// How the aim turns the camera: not at all (as its transform is turned), or towards the
// look-at target (with damping, or at once).
enum class CameraAimType { None, Composer, HardLookAt };

struct CameraAim {
  CameraAimType type = CameraAimType::Composer;
  // Added to the look-at target's position.
  Vector3 trackedObjectOffset;
  // Seconds to turn most of the way (0: at once).
  float damping = 0.5f;
};

// A camera the brain of the real camera can take its view from. It is live while the
// component is enabled and its object active; among the live ones the highest priority wins,
// ties going to the one made live last. Each frame, after the late updates, the body moves its
// transform to the follow target with the offset and the aim turns it to the look-at target;
// the noise channel, impulse listener and shake offsets on the same object are added to the
// view it gives, not to its transform. A camera made live starts where its body and aim put
// it, without damping.
class VirtualCamera : public Behaviour {
 public:
  VirtualCamera() = default;
  VirtualCamera(const VirtualCamera&) = default;

  int priority() const { return priority_; }
  void SetPriority(int value) { priority_ = value; }
  Transform* follow() const { return follow_.get(); }
  void SetFollow(Transform* target) { follow_ = target; }
  Transform* lookAt() const { return lookAt_.get(); }
  void SetLookAt(Transform* target) { lookAt_ = target; }

  LensSettings& lens() { return lens_; }
  const LensSettings& lens() const { return lens_; }
  CameraBody& body() { return body_; }
  const CameraBody& body() const { return body_; }
  CameraAim& aim() { return aim_; }
  const CameraAim& aim() const { return aim_; }

  // Extra turn (Euler degrees) and shift (camera axes) of the view, for shakes.
  Vector3 shakeRotation() const { return run_->shakeRotation_; }
  void SetShakeRotation(Vector3 euler) { run_->shakeRotation_ = euler; }
  Vector3 shakePosition() const { return run_->shakePosition_; }
  void SetShakePosition(Vector3 offset) { run_->shakePosition_ = offset; }

  bool isLive() const { return isActiveAndEnabled(); }
  // The view of the last update.
  const CameraState& state() const { return run_->state_; }
  // Order in which cameras were made live.
  std::uint64_t activationSequence() const { return run_->activation_; }

  // Moves body and aim on by `deltaTime` and works out the view. The camera system calls it.
  void UpdateCameraState(float deltaTime);
  // Forgets the last pose, so the next update starts without damping.
  void OnTargetObjectWarped() { run_->previousValid_ = false; }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnCloned(const CloneMap& map) override;
  void UpdateBody(float deltaTime);
  void UpdateAim(float deltaTime);

  int priority_ = 10;
  Ref<Transform> follow_;
  Ref<Transform> lookAt_;
  LensSettings lens_;
  CameraBody body_;
  CameraAim aim_;
  struct Runtime {
    Vector3 shakeRotation_;
    Vector3 shakePosition_;
    CameraState state_;
    bool previousValid_ = false;
    std::uint64_t activation_ = 0;
    Ref<CameraNoise> noise_;
    Ref<ImpulseListener> listener_;
  };
  Transient<Runtime> run_;
};

}  // namespace engine
