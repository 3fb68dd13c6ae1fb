/*
 * Each update moves the camera's transform towards its follow target, turns it to its look-at
 * target, then copies the pose into run_->state_, where shakes, noise and impulses are added
 * without touching the transform. The body step comes before the aim step because the aim
 * direction is measured from the new position. Both steps read previousValid_: while it is false
 * they jump to the goal instead of easing, and UpdateCameraState sets it only after both have run.
 */
#include "engine/cameras/VirtualCamera.h"

#include <cmath>

#include "engine/cameras/CameraNoise.h"
#include "engine/cameras/CameraSystem.h"
#include "engine/cameras/ImpulseListener.h"
#include "engine/core/GameObject.h"

namespace engine {

namespace {

// The part of a gap closed in `dt` when most of it (99%) closes in `damping` seconds.
float DampFraction(float damping, float dt) {
  // Tested before dt, so zero damping closes the whole gap even in a frame of no length, and the
  // division below never sees a zero.
  if (damping <= 0.0f) return 1.0f;
  if (dt <= 0.0f) return 0.0f;
  // 4.60517 is ln 100. With damping 1, a step of 0.5 s closes 90%, and two such steps leave 0.1 *
  // 0.1 = 1%, the same as one step of 1 s, so the frame rate does not change the path.
  return 1.0f - std::exp(-4.60517f * dt / damping);
}

}  // namespace

void VirtualCamera::OnCloned(const CloneMap& map) {
  if (Transform* f = follow_.get()) follow_ = map.Remap(f);
  if (Transform* l = lookAt_.get()) lookAt_ = map.Remap(l);
}

void VirtualCamera::OnEnable() {
  run_->previousValid_ = false;
  run_->activation_ = CameraSystem::Get().Register(this);
}

void VirtualCamera::OnDisable() { CameraSystem::Get().Unregister(this); }

void VirtualCamera::UpdateBody(float dt) {
  Transform* target = follow_.get();
  if (body_.type != CameraBodyType::FollowOffset || !target) return;
  Quaternion frame = Quaternion::identity();
  if (body_.bindingMode == CameraBindingMode::LockToTarget) {
    frame = target->rotation();
  } else if (body_.bindingMode == CameraBindingMode::LockToTargetWithWorldUp) {
    Vector3 f = target->forward();
    f.y = 0.0f;
    // A target facing straight up or down has no level direction left; the frame then stays the
    // identity and the offset is taken in world axes.
    if (f.sqrMagnitude() > 1e-8f) frame = Quaternion::LookRotation(f);
  }
  Transform* t = transform();
  Vector3 desired = target->position() + frame * body_.followOffset;
  if (!run_->previousValid_) {
    t->SetPosition(desired);
    return;
  }
  // Damped per axis of the binding space.
  Vector3 gap = Quaternion::Inverse(frame) * (desired - t->position());
  Vector3 step{gap.x * DampFraction(body_.damping.x, dt), gap.y * DampFraction(body_.damping.y, dt),
               gap.z * DampFraction(body_.damping.z, dt)};
  t->SetPosition(t->position() + frame * step);
}

void VirtualCamera::UpdateAim(float dt) {
  Transform* target = lookAt_.get();
  if (aim_.type == CameraAimType::None || !target) return;
  Transform* t = transform();
  Vector3 direction = target->position() + aim_.trackedObjectOffset - t->position();
  // With the target at the camera's own position there is no direction to look in, so the last
  // rotation is kept.
  if (direction.sqrMagnitude() < 1e-8f) return;
  Quaternion desired = Quaternion::LookRotation(direction);
  if (!run_->previousValid_ || aim_.type == CameraAimType::HardLookAt) {
    t->SetRotation(desired);
    return;
  }
  t->SetRotation(Quaternion::Slerp(t->rotation(), desired, DampFraction(aim_.damping, dt)));
}

void VirtualCamera::UpdateCameraState(float dt) {
  UpdateBody(dt);
  UpdateAim(dt);
  run_->previousValid_ = true;
  Transform* t = transform();
  run_->state_.position = t->position();
  run_->state_.rotation = t->rotation();
  run_->state_.lens = lens_;

  // The lookup is repeated while the reference is empty, or when it names a component of another
  // object.
  if (!run_->noise_ || run_->noise_->gameObject() != gameObject()) run_->noise_ = gameObject()->GetComponent<CameraNoise>();
  if (!run_->listener_ || run_->listener_->gameObject() != gameObject()) run_->listener_ = gameObject()->GetComponent<ImpulseListener>();
  Vector3 shift = run_->shakePosition_;
  Vector3 turn = run_->shakeRotation_;
  if (CameraNoise* noise = run_->noise_.get()) {
    Vector3 p, r;
    noise->Advance(dt, p, r);
    shift += p;
    turn += r;
  }
  // Uses the rotation from before the shake turn is added, so the turn does not bend the shift.
  run_->state_.position += run_->state_.rotation * shift;
  if (ImpulseListener* listener = run_->listener_.get()) run_->state_.position += listener->Signal(run_->state_.position);
  // Multiplied on the right, so the turn is about the camera's own axes.
  if (turn != Vector3::zero()) run_->state_.rotation = run_->state_.rotation * Quaternion::Euler(turn);
}

}  // namespace engine
