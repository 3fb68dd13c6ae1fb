/*
 * Moves an object along a path by fraction of its length. Update turns speed into a distance for
 * Travel, which spends it in passes that stop at the path's ends, with Collect queueing the
 * triggers met in each. Travel then stores the progress, poses the object and only afterwards
 * raises the queued events, so handlers see the finished move.
 */
#include "engine/animation/SplineFollower.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace engine {

namespace {
// Bounds the work of one step: distance left after 64 passes is dropped.
constexpr int kMaxPassesPerStep = 64;
}

void SplineFollower::SetSpline(SplinePath* path) {
  spline_ = path;
  ApplyPose();
}

void SplineFollower::SetProgress(float value) {
  progress_ = Mathf::Clamp01(value);
  run_->startInclusive_ = false;
  ApplyPose();
}

void SplineFollower::SetRotationOffset(Vector3 euler) { rotationOffset_ = euler; }

void SplineFollower::Update() {
  if (follow_) Travel(followSpeed_ * Time::deltaTime());
}

void SplineFollower::ApplyPose() {
  SplinePath* path = spline_.get();
  if (!path || !gameObject()) return;
  Vector3 position = path->EvaluatePosition(progress_);
  if (applyRotation_) {
    Quaternion facing = Quaternion::LookRotation(path->EvaluateTangent(progress_));
    transform()->SetPositionAndRotation(position, facing * Quaternion::Euler(rotationOffset_));
  } else {
    transform()->SetPosition(position);
  }
}

void SplineFollower::Collect(float from, float to, bool forward, bool inclusiveFrom, float travelled) {
  SplinePath* path = spline_.get();
  auto& triggers = path->triggers();
  std::size_t first = run_->crossings_.size();
  for (int i = 0; i < static_cast<int>(triggers.size()); ++i) {
    const SplineTrigger& t = triggers[i];
    if (!t.enabled) continue;
    if (t.direction != SplineTriggerDirection::Both &&
        (t.direction == SplineTriggerDirection::Forward) != forward) {
      continue;
    }
    // The start is normally excluded because the step that ended there included it: going 0.2 to
    // 0.5, then 0.5 to 0.7, fires a trigger at 0.5 once.
    float pos = t.position;
    bool passed = forward ? ((inclusiveFrom ? pos >= from : pos > from) && pos <= to)
                          : ((inclusiveFrom ? pos <= from : pos < from) && pos >= to);
    if (passed) run_->crossings_.push_back({Kind::Trigger, i, travelled + std::fabs(pos - from)});
  }
  // Sorts only this pass's entries; those of earlier passes already lie before them, and equal
  // distances keep trigger index order.
  std::stable_sort(run_->crossings_.begin() + static_cast<std::ptrdiff_t>(first), run_->crossings_.end(),
                   [](const Crossing& a, const Crossing& b) { return a.at < b.at; });
}

void SplineFollower::Travel(float distance) {
  SplinePath* path = spline_.get();
  if (!path || distance == 0.0f) return;
  float length = path->length();
  if (length <= 0.0f) return;
  run_->crossings_.clear();
  // Distance becomes a fraction of the path: 15 units on a length of 10 is 1.5, so a forward Loop
  // from 0 makes one full pass and stops at 0.5.
  float remaining = std::fabs(distance) / length;
  bool forward = (distance > 0.0f) == (direction_ > 0);
  float p = progress_;
  float travelled = 0.0f;
  bool inclusive = run_->startInclusive_;
  for (int pass = 0; remaining > 0.0f && pass < kMaxPassesPerStep; ++pass) {
    float room = forward ? 1.0f - p : p;
    bool once = wrapMode_ != WrapMode::Loop && wrapMode_ != WrapMode::PingPong;
    if (remaining < room) {
      float to = forward ? p + remaining : p - remaining;
      Collect(p, to, forward, inclusive, travelled);
      inclusive = false;
      p = to;
      break;
    }
    if (room <= 0.0f && once) break;  // already resting at that end
    float end = forward ? 1.0f : 0.0f;
    Collect(p, end, forward, inclusive, travelled);
    inclusive = false;
    travelled += room;
    remaining -= room;
    run_->crossings_.push_back({forward ? Kind::End : Kind::Beginning, -1, travelled});
    if (once) {
      p = end;
      break;
    }
    if (wrapMode_ == WrapMode::Loop) {
      p = forward ? 0.0f : 1.0f;
      inclusive = true;
    } else {
      p = end;
      forward = !forward;
      direction_ = -direction_;
      inclusive = false;
    }
  }
  progress_ = p;
  // Stays true when the step ends exactly on a wrap, so the next Travel fires a trigger at the
  // start point.
  run_->startInclusive_ = inclusive;
  ApplyPose();

  // Game code runs from here on: it may move, stop or destroy this follower, or travel again.
  std::vector<Crossing> passed;
  // Taken out of run_ first, so a nested Travel from a handler can clear and fill crossings_
  // without disturbing this loop.
  passed.swap(run_->crossings_);
  for (const Crossing& c : passed) {
    if (!alive()) break;
    switch (c.kind) {
      case Kind::Trigger: {
        SplinePath* current = spline_.get();
        // A handler may have switched the path or shortened its trigger list, so the stored index
        // is checked again before use.
        if (current != path || c.trigger >= static_cast<int>(path->triggers().size())) break;
        path->triggers()[c.trigger].onCross.Raise();
        break;
      }
      case Kind::End: onEndReached.Raise(); break;
      case Kind::Beginning: onBeginningReached.Raise(); break;
    }
  }
  passed.clear();
  if (run_->crossings_.empty()) run_->crossings_.swap(passed);
}

}  // namespace engine
