#pragma once

#include <vector>

#include "engine/animation/AnimationSystem.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {

// Moves its object as if it were a child of its sources, without being one: each source's
// pose with that source's offsets (in the source's space), the sources mixed by their weights,
// then the whole mixed with the rest pose by the constraint's weight. It acts once a frame
// after the animators, while it is enabled and active.
class ParentConstraint : public Behaviour, public IAnimationStep {
 public:
  struct Source {
    Ref<Transform> sourceTransform;
    float weight = 1.0f;
    Vector3 translationOffset;
    Vector3 rotationOffset;  // Euler degrees
  };

  float weight() const { return weight_; }
  void SetWeight(float value) { weight_ = Mathf::Clamp01(value); }
  bool constraintActive() const { return active_; }
  void SetConstraintActive(bool value) { active_ = value; }
  // The local pose the constraint's weight mixes from.
  Vector3 translationAtRest() const { return translationAtRest_; }
  void SetTranslationAtRest(Vector3 position) { translationAtRest_ = position; }
  Vector3 rotationAtRest() const { return rotationAtRest_; }
  void SetRotationAtRest(Vector3 euler) { rotationAtRest_ = euler; }

  int sourceCount() const { return static_cast<int>(sources_.size()); }
  int AddSource(Transform* source, float sourceWeight = 1.0f);
  void RemoveSource(int index);
  // A copy of source `index` (an empty one when there is none).
  Source GetSource(int index) const;
  void SetSource(int index, Source source);
  void SetTranslationOffset(int index, Vector3 offset);
  void SetRotationOffset(int index, Vector3 euler);

  // Takes the offsets that keep the object where it stands now, and turns the constraint on.
  void ActivateAndPreserveOffset();

  void AnimationStep(float deltaTime) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  bool Check(int index) const;

  std::vector<Source> sources_;
  float weight_ = 1.0f;
  bool active_ = true;
  Vector3 translationAtRest_;
  Vector3 rotationAtRest_;
};

}  // namespace engine
