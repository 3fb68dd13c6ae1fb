/*
 * Looks up the skinned renderer on the parent object and leaves both transitions empty.
 */
#include "character/upgrades/UpgradeableObjectTweenerPufParticle.h"

#include "engine/core/GameObject.h"
#include "engine/render/SkinnedMeshRenderer.h"

namespace RuzaduVaved::UpgradeSystem {

void UpgradeableObjectTweenerPufParticle::Init() {
  // The item must already sit under its parent here; without one, the renderer reference is set to
  // null.
  engine::Transform* parent = transform()->parent();
  skinnedMeshRenderer = parent ? parent->gameObject()->GetComponent<engine::SkinnedMeshRenderer>() : nullptr;
}

engine::Tween UpgradeableObjectTweenerPufParticle::Appear(float) { return EmptySequence(); }

engine::Tween UpgradeableObjectTweenerPufParticle::Disappear(float) { return EmptySequence(); }

}  // namespace RuzaduVaved::UpgradeSystem
