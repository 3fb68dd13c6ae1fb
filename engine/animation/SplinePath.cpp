/*
 * Keeps the spline in local points and answers length, position and tangent queries from a cached
 * world-space copy. Editing the points or the closed flag only marks that copy stale; the next
 * query rebuilds it, as it also does when the object's matrix differs from the one used last.
 */
#include "engine/animation/SplinePath.h"

#include "engine/core/Transform.h"

namespace engine {

void SplinePath::SetPoints(std::vector<Vector3> localPoints) {
  local_.SetPoints(std::move(localPoints));
  run_->worldValid_ = false;
}

void SplinePath::SetClosed(bool closed) {
  local_.SetClosed(closed);
  run_->worldValid_ = false;
}

// Rebuilt when the object has moved, so lengths are true world distances under any scale.
const Spline& SplinePath::World() const {
  const Matrix4x4& m = transform()->localToWorldMatrix();
  if (!run_->worldValid_ || m.m != run_->worldMatrix_.m) {
    std::vector<Vector3> world;
    world.reserve(local_.points().size());
    for (Vector3 p : local_.points()) world.push_back(m.MultiplyPoint3x4(p));
    run_->world_ = Spline(std::move(world), local_.closed());
    run_->worldMatrix_ = m;
    run_->worldValid_ = true;
  }
  return run_->world_;
}

float SplinePath::length() const { return World().length(); }
Vector3 SplinePath::EvaluatePosition(float percent) const { return World().EvaluatePosition(percent); }
Vector3 SplinePath::EvaluateTangent(float percent) const { return World().EvaluateTangent(percent); }

SplineTrigger& SplinePath::AddTrigger(std::string name, float position, SplineTriggerDirection direction) {
  // Growing a deque at its end leaves references to existing elements valid; a vector could move
  // them.
  SplineTrigger& t = triggers_.emplace_back();
  t.name = std::move(name);
  t.position = position;
  t.direction = direction;
  return t;
}

SplineTrigger* SplinePath::FindTrigger(const std::string& name) {
  // The first match wins, so a duplicate name hides later triggers.
  for (auto& t : triggers_) {
    if (t.name == name) return &t;
  }
  return nullptr;
}

}  // namespace engine
