#include "engine/animation/SplinePath.h"

#include "engine/core/Transform.h"

namespace engine {

SplinePath::SplinePath(const SplinePath& other) : Component(other), local_(other.local_), triggers_(other.triggers_) {}

void SplinePath::SetPoints(std::vector<Vector3> localPoints) {
  local_.SetPoints(std::move(localPoints));
  worldValid_ = false;
}

void SplinePath::SetClosed(bool closed) {
  local_.SetClosed(closed);
  worldValid_ = false;
}

// Rebuilt when the object has moved, so lengths are true world distances under any scale.
const Spline& SplinePath::World() const {
  const Matrix4x4& m = transform()->localToWorldMatrix();
  if (!worldValid_ || m.m != worldMatrix_.m) {
    std::vector<Vector3> world;
    world.reserve(local_.points().size());
    for (Vector3 p : local_.points()) world.push_back(m.MultiplyPoint3x4(p));
    world_ = Spline(std::move(world), local_.closed());
    worldMatrix_ = m;
    worldValid_ = true;
  }
  return world_;
}

float SplinePath::length() const { return World().length(); }
Vector3 SplinePath::EvaluatePosition(float percent) const { return World().EvaluatePosition(percent); }
Vector3 SplinePath::EvaluateTangent(float percent) const { return World().EvaluateTangent(percent); }

SplineTrigger& SplinePath::AddTrigger(std::string name, float position, SplineTriggerDirection direction) {
  SplineTrigger& t = triggers_.emplace_back();
  t.name = std::move(name);
  t.position = position;
  t.direction = direction;
  return t;
}

SplineTrigger* SplinePath::FindTrigger(const std::string& name) {
  for (auto& t : triggers_) {
    if (t.name == name) return &t;
  }
  return nullptr;
}

}  // namespace engine
