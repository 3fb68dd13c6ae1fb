/*
 * Flies one pooled piece to its target, either steered frame by frame with a fading sideways pull
 * or as a two-step tween. The matching Init has to come before the movement call, since the flight
 * reads the stored settings. Both ways end in Land, which reports the value, shrinks the piece and
 * returns it to the pool; OnDespawned then clears what the next user must not inherit.
 */
#include "ui/rewards/ZorvikFlowPiece.h"

#include "engine/async/StartSequence.h"
#include "engine/async/Waits.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/platform/HapticPatterns.h"
#include "engine/pool/Pool.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"

namespace RuzaduVaved::ZorvikFlow {

namespace {
using engine::Vector2;
using engine::Vector3;

Vector2 Direction(Vector2 v) {
  float length = v.magnitude();
  // A vector of almost no length gives zero instead of a division by zero.
  return length > 0.00001f ? v / length : Vector2(0.0f, 0.0f);
}

Vector2 Local2D(const engine::Transform* t) {
  Vector3 p = t->localPosition();
  return {p.x, p.y};
}

void SoftImpact() { engine::HapticPatterns::PlayPreset(engine::HapticPatterns::PresetType::SoftImpact); }
}  // namespace

void ZorvikFlowPiece::Init(Vector2 target, double value, const DistortedMovementSettings& settings) {
  moveTarget = target;
  zorvikValue = value;
  distortedMovementSettings = settings;
}

void ZorvikFlowPiece::Init(Vector2 target, double value, const TwoStepMovementSettings& settings) {
  moveTarget = target;
  zorvikValue = value;
  twoStepMovementSettings = settings;
}

void ZorvikFlowPiece::OnDespawned() {
  engine::Tweens::Kill(transform());
  transform()->SetLocalScale(Vector3::one());
  // Drops the callback and whatever it captured, so a reused piece can't report to an earlier
  // launch.
  OnZorvikReach = nullptr;
}

void ZorvikFlowPiece::DistortedMovement() { engine::StartSequence(this, DistortedFlight()); }

engine::Task<> ZorvikFlowPiece::DistortedFlight() {
  engine::Transform* t = transform();
  // Keeps the piece invisible at its start point until its staggered delay is over.
  t->SetLocalScale(Vector3::zero());
  co_await engine::Delay(distortedMovementSettings.Delay);
  t->SetLocalScale(Vector3(2.0f, 2.0f, 2.0f));
  engine::Sequence pop = engine::Tweens::Sequence();
  pop.SetTarget(t);
  pop.Append(engine::Tweens::Scale(t, 3.0f, 0.35f).SetEase(engine::Ease::Linear));
  pop.AppendInterval(0.05f);
  pop.Append(engine::Tweens::Scale(t, 1.0f, 0.35f).SetEase(engine::Ease::InOutSine));
  SoftImpact();
  engine::StartSequence(this, FadeDistortion());

  // A reference, not a copy: FadeDistortion lowers the magnitude in these same settings while this
  // loop reads it.
  const DistortedMovementSettings& s = distortedMovementSettings;
  const Vector2 d = Direction(s.DistortionDirection);
  for (;;) {
    Vector2 here = Local2D(t);
    float distance = Vector2::Distance(here, moveTarget);
    if (distance <= kLandingDistance) break;
    Vector2 towards = Direction(moveTarget - here);
    // Slows down over the last 100 units. At speed 1500 and 40 units left the factor is 0.4, so
    // the pull towards the target is 1500 * 0.4 / 60 = 10 units this frame.
    float slow = distance / 100.0f < 1.0f ? distance / 100.0f : 1.0f;
    Vector2 step = (d * s.DistortionMagnitude + towards) * (s.Speed * slow * (1.0f / 60.0f));
    t->SetLocalPosition(t->localPosition() + Vector3(step.x, step.y, 0.0f));
    co_await engine::NextFrame();
  }
  Land();
}

engine::Task<> ZorvikFlowPiece::FadeDistortion() {
  DistortedMovementSettings& s = distortedMovementSettings;
  const float start = s.DistortionMagnitude;
  // With a fade time of 0.1 s or less the distortion keeps its full strength for the whole flight.
  if (s.DistortionFadeTime <= 0.1f) co_return;
  float elapsed = 0.0f;
  while (elapsed < s.DistortionFadeTime) {
    // Linear fade: from 0.5 over 0.5 s, the magnitude is 0.25 after 0.25 s.
    s.DistortionMagnitude = start * (1.0f - elapsed / s.DistortionFadeTime);
    elapsed += engine::Time::deltaTime();
    co_await engine::NextFrame();
  }
  s.DistortionMagnitude = 0.0f;
}

void ZorvikFlowPiece::TwoStepMovement() {
  const TwoStepMovementSettings& s = twoStepMovementSettings;
  engine::Transform* t = transform();
  // The two speeds bound a random distance in local units; SpreadTime sets how long covering it
  // takes.
  float distance = engine::Random::Range(s.SpreadMinSpeed, s.SpreadMaxSpeed);
  Vector2 spread = Local2D(t) + Direction(s.SpreadDirection) * distance;
  t->SetLocalScale(Vector3::zero());
  engine::Sequence flight = engine::Tweens::Sequence();
  flight.SetTarget(t).SetDelay(s.Delay);
  flight.Append(engine::Tweens::LocalMove(t, Vector3(spread.x, spread.y, t->position().z), s.SpreadTime)
                    .SetEase(s.SpreadEaseType));
  // Joined to the spread, so the piece grows to full size while it moves outwards.
  flight.Join(engine::Tweens::Scale(t, 1.0f, s.SpreadTime).SetEase(s.SpreadEaseType));
  flight.Append(
      engine::Tweens::LocalMove(t, Vector3(moveTarget.x, moveTarget.y, 0.0f), s.MoveTime).SetEase(s.MoveEaseType));
  flight.AppendCallback([this] { Land(); });
}

void ZorvikFlowPiece::Land() {
  SoftImpact();
  if (OnZorvikReach) OnZorvikReach(zorvikValue);
  engine::Transform* t = transform();
  // A pop still running would fight the shrink over the scale; the kill comes first so that it
  // doesn't end the shrink too.
  engine::Tweens::Kill(t);
  engine::Ref<engine::GameObject> self = gameObject();
  engine::Tweens::Scale(t, 0.0f, 0.2f).SetEase(engine::Ease::OutSine).OnComplete([self] {
    if (self) engine::Pool::Despawn(self.get());
  });
}

}  // namespace RuzaduVaved::ZorvikFlow
