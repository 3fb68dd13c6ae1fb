#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/physics/ForceMode.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

// The bone bodies of a character that switch together: kinematic (following the animated
// transforms) while the ragdoll is off, dynamic while it is on. The bones take the ragdoll's
// state when it wakes.
class Ragdoll : public Behaviour {
 public:
  Ragdoll() = default;
  Ragdoll(const Ragdoll& other) = default;

  const std::vector<Ref<Rigidbody>>& bones() const { return bones_; }
  void SetBones(const std::vector<Rigidbody*>& bones);
  // The bodies of this object and its active children become the bones.
  void CollectBones();

  bool isRagdollActive() const { return active_; }
  // Every bone becomes dynamic and, when `impulse` is not zero, gets it with `mode`.
  void Activate(Vector3 impulse = Vector3::zero(), ForceMode mode = ForceMode::Impulse);
  // Every bone becomes kinematic again, where it lies.
  void Deactivate();

  void OnCloned(const CloneMap& map) override;

 protected:
  void Awake() override;

 private:
  void Apply();
  std::vector<Ref<Rigidbody>> bones_;
  bool active_ = false;
};

}  // namespace engine
