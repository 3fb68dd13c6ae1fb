#pragma once

#include <vector>

#include "engine/animation/SplinePath.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Transient.h"
#include "engine/math/AnimationCurve.h"

namespace engine {

// Moves its object along a path at a speed in world units per second (negative goes back),
// facing along the path turned by a rotation offset. Passing a trigger point fires it, in path
// order, once per pass. At an end it stops (Once / Clamp), starts over (Loop) or turns back
// (PingPong). Disabled, it stands where it is.
class SplineFollower : public Behaviour {
 public:
  SplineFollower() = default;
  SplineFollower(const SplineFollower&) = default;

  SplinePath* spline() const { return spline_.get(); }
  // Puts the object on the path at the current progress.
  void SetSpline(SplinePath* path);

  float followSpeed() const { return followSpeed_; }
  void SetFollowSpeed(float unitsPerSecond) { followSpeed_ = unitsPerSecond; }
  // Fraction of the path's length, 0..1.
  float progress() const { return progress_; }
  // Jumps there without firing triggers.
  void SetProgress(float progress);
  // Euler degrees applied after the path's own direction.
  Vector3 rotationOffset() const { return rotationOffset_; }
  void SetRotationOffset(Vector3 euler);
  WrapMode wrapMode() const { return wrapMode_; }
  void SetWrapMode(WrapMode mode) { wrapMode_ = mode; }
  bool follow() const { return follow_; }
  void SetFollow(bool value) { follow_ = value; }
  bool applyRotation() const { return applyRotation_; }
  void SetApplyRotation(bool value) { applyRotation_ = value; }
  // -1 while a PingPong follower comes back, else 1.
  int direction() const { return direction_; }

  Event<> onEndReached;
  Event<> onBeginningReached;

  // Moves on by `distance` world units along its direction, firing what it passes.
  void Travel(float distance);

 protected:
  void Start() override { ApplyPose(); }
  void Update() override;

 private:
  enum class Kind { Trigger, End, Beginning };
  struct Crossing {
    Kind kind;
    int trigger;  // index into the path's triggers
    float at;     // how far along the travel it is passed, for the order
  };

  void ApplyPose();
  // Triggers passed going from `from` to `to` in one direction, in the order they are met.
  void Collect(float from, float to, bool forward, bool inclusiveFrom, float travelled);

  Ref<SplinePath> spline_;
  float followSpeed_ = 1.0f;
  float progress_ = 0.0f;
  Vector3 rotationOffset_;
  WrapMode wrapMode_ = WrapMode::Once;
  bool follow_ = true;
  bool applyRotation_ = true;
  int direction_ = 1;
  struct Runtime {
    bool startInclusive_ = false;  // just wrapped round: a trigger at the start point is still due
    std::vector<Crossing> crossings_;
  };
  Transient<Runtime> run_;
};

}  // namespace engine
