/*
 * Switches a set of bodies between kinematic and dynamic; SetBones(), Activate(), Deactivate() and
 * Awake() each push active_ to the bones through Apply().
 */
#include "engine/physics/Ragdoll.h"

#include "engine/core/GameObject.h"

namespace engine {

void Ragdoll::SetBones(const std::vector<Rigidbody*>& bones) {
  bones_.assign(bones.begin(), bones.end());
  Apply();
}

void Ragdoll::CollectBones() { SetBones(GetComponentsInChildren<Rigidbody>()); }

void Ragdoll::Activate(Vector3 impulse, ForceMode mode) {
  active_ = true;
  // Has to precede the push, since AddForce() ignores kinematic bodies.
  Apply();
  if (impulse == Vector3::zero()) return;
  for (Ref<Rigidbody>& bone : bones_) {
    if (bone) bone->AddForce(impulse, mode);
  }
}

void Ragdoll::Deactivate() {
  active_ = false;
  Apply();
}

void Ragdoll::Apply() {
  for (Ref<Rigidbody>& bone : bones_) {
    if (bone) bone->SetIsKinematic(!active_);
  }
}

void Ragdoll::Awake() { Apply(); }

void Ragdoll::OnCloned(const CloneMap& map) {
  // The copied refs still point at the source's bones.
  for (Ref<Rigidbody>& bone : bones_) bone = map.Remap(bone.raw());
}

}  // namespace engine
