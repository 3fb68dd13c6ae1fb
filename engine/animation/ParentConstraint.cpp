/*
 * Places its object from several weighted sources. Each step sums the poses the sources ask for,
 * divides out the weights, mixes the result with the rest pose and writes it in world space. The
 * index-based methods all go through Check, which logs a bad index and makes the call do nothing
 * or return an empty source.
 */
#include "engine/animation/ParentConstraint.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace engine {

void ParentConstraint::OnEnable() { AnimationSystem::Get().Add(AnimationSystem::Stage::Constraints, this); }
void ParentConstraint::OnDisable() { AnimationSystem::Get().Remove(AnimationSystem::Stage::Constraints, this); }

bool ParentConstraint::Check(int index) const {
  if (index >= 0 && index < sourceCount()) return true;
  Log::Error("ParentConstraint on '" + gameObject()->name() + "': no source " + std::to_string(index));
  return false;
}

int ParentConstraint::AddSource(Transform* source, float sourceWeight) {
  Source s;
  s.sourceTransform = source;
  s.weight = sourceWeight;
  sources_.push_back(s);
  return sourceCount() - 1;
}

void ParentConstraint::RemoveSource(int index) {
  if (Check(index)) sources_.erase(sources_.begin() + index);
}

ParentConstraint::Source ParentConstraint::GetSource(int index) const {
  return Check(index) ? sources_[static_cast<std::size_t>(index)] : Source{};
}

void ParentConstraint::SetSource(int index, Source source) {
  if (Check(index)) sources_[static_cast<std::size_t>(index)] = std::move(source);
}

void ParentConstraint::SetTranslationOffset(int index, Vector3 offset) {
  if (Check(index)) sources_[static_cast<std::size_t>(index)].translationOffset = offset;
}

void ParentConstraint::SetRotationOffset(int index, Vector3 euler) {
  if (Check(index)) sources_[static_cast<std::size_t>(index)].rotationOffset = euler;
}

void ParentConstraint::ActivateAndPreserveOffset() {
  Transform* t = transform();
  for (Source& s : sources_) {
    Transform* src = s.sourceTransform.get();
    if (!src) continue;
    // These undo what AnimationStep applies: source rotation times offset gives back the object's
    // rotation. With the source at yaw 30 and the object at yaw 90, the offset is yaw 60.
    s.translationOffset = src->InverseTransformPoint(t->position());
    s.rotationOffset = (Quaternion::Inverse(src->rotation()) * t->rotation()).eulerAngles();
  }
  active_ = true;
}

void ParentConstraint::AnimationStep(float) {
  if (!active_) return;
  Vector3 position;
  // Starts at all zeros, not the identity, because it is a running sum; an identity here would
  // count as one more source of weight 1.
  Quaternion rotation(0, 0, 0, 0);
  float total = 0.0f;
  Quaternion first;
  bool any = false;
  for (const Source& s : sources_) {
    Transform* src = s.sourceTransform.get();
    if (!src || s.weight <= 0.0f) continue;
    Vector3 p = src->TransformPoint(s.translationOffset);
    Quaternion q = src->rotation() * Quaternion::Euler(s.rotationOffset);
    if (!any) first = q;
    // Same hemisphere as the first, so the mix goes the short way.
    if (Quaternion::Dot(first, q) < 0.0f) q = {-q.x, -q.y, -q.z, -q.w};
    position += p * s.weight;
    rotation = {rotation.x + q.x * s.weight, rotation.y + q.y * s.weight, rotation.z + q.z * s.weight,
                rotation.w + q.w * s.weight};
    total += s.weight;
    any = true;
  }
  // With no usable source the object keeps its pose and is not drawn to rest either.
  if (!any || total <= 0.0f) return;
  // Weights need not add up to 1: positions 0 and 4 with weights 1 and 3 give 12 / 4 = 3. The
  // rotation needs no division, since normalising removes the scale.
  position /= total;
  rotation = Quaternion::Normalize(rotation);
  Transform* t = transform();
  if (weight_ < 1.0f) {
    Transform* parent = t->parent();
    // The rest pose is local to the parent, so it goes to world space before the mix.
    Vector3 restPosition = parent ? parent->TransformPoint(translationAtRest_) : translationAtRest_;
    Quaternion restRotation = Quaternion::Euler(rotationAtRest_);
    if (parent) restRotation = parent->rotation() * restRotation;
    position = Vector3::Lerp(restPosition, position, weight_);
    rotation = Quaternion::Slerp(restRotation, rotation, weight_);
  }
  t->SetPositionAndRotation(position, rotation);
}

}  // namespace engine
