#include "content/kit/models/CharacterShadow.h"

#include <algorithm>

#include "content/kit/models/HumanoidMeshes.h"
#include "content/kit/models/KitMaterials.h"
#include "engine/core/GameObject.h"
#include "engine/render/SkinnedMeshRenderer.h"

namespace content::kit {

CharacterShadow* CharacterShadow::Attach(engine::GameObject& root, engine::SkinnedMeshRenderer& renderer) {
  engine::GameObject* go = engine::GameObject::Create("ShadowCaster", renderer.transform()->parent());
  auto* caster = go->AddComponent<engine::SkinnedMeshRenderer>();
  caster->SetBones(renderer.bones());
  caster->SetRootBone(renderer.rootBone());
  caster->SetSharedMaterials({KitMaterials::Get().VertexColor()});
  caster->SetShadowCastingMode(engine::ShadowCastingMode::ShadowsOnly);
  caster->SetReceiveShadows(false);
  auto* shadow = root.AddComponent<CharacterShadow>();
  shadow->renderer = &renderer;
  shadow->caster = caster;
  shadow->Follow();
  return shadow;
}

void CharacterShadow::OnCloned(const engine::CloneMap& map) {
  engine::Behaviour::OnCloned(map);
  renderer = map.Remap(renderer.get());
  caster = map.Remap(caster.get());
}

void CharacterShadow::Follow() {
  if (!renderer || !caster) return;
  const engine::Mesh* shown = renderer->sharedMesh().get();
  if (shown != followed_) {
    followed_ = shown;
    std::shared_ptr<engine::Mesh> outline = shown ? HumanoidMeshes::ShadowCopy(*shown) : nullptr;
    caster->SetSharedMesh(outline);
    renderer->SetShadowCastingMode(outline ? engine::ShadowCastingMode::Off : engine::ShadowCastingMode::On);
  }
  bool drawn = caster->sharedMesh() && renderer->enabled() && renderer->gameObject()->activeInHierarchy();
  if (caster->enabled() != drawn) caster->SetEnabled(drawn);
  int shapes = std::min(renderer->blendShapeCount(), caster->blendShapeCount());
  for (int i = 0; i < shapes; ++i) caster->SetBlendShapeWeight(i, renderer->GetBlendShapeWeight(i));
}

}  // namespace content::kit
