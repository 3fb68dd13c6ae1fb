/*
 * Keeps a shadow-only renderer in step with a figure. Attach builds it on the figure's bones and
 * calls Follow, which then runs again in every LateUpdate: Outline picks the mesh, and Follow
 * assigns it, decides which renderers cast their own shadow and copies the shape weights. Whether
 * a jersey is set decides if the outline is derived from the shown mesh or chosen by build, pads
 * and helmet.
 */
#include "content/kit/models/CharacterShadow.h"

#include <algorithm>

#include "content/kit/models/CharacterFactory.h"
#include "content/kit/models/HumanoidMeshes.h"
#include "content/kit/models/KitMaterials.h"
#include "engine/core/GameObject.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SkinnedMeshRenderer.h"

namespace content::kit {

namespace {
bool Drawn(const engine::Renderer* r) { return r && r->enabled() && r->gameObject()->activeInHierarchy(); }
}  // namespace

CharacterShadow* CharacterShadow::Attach(engine::GameObject& root, engine::SkinnedMeshRenderer& renderer) {
  auto* shadow = root.AddComponent<CharacterShadow>();
  engine::GameObject* go = engine::GameObject::Create("ShadowCaster", renderer.transform()->parent());
  auto* caster = go->AddComponent<engine::SkinnedMeshRenderer>();
  caster->SetBones(renderer.bones());
  caster->SetRootBone(renderer.rootBone());
  caster->SetSharedMaterials({KitMaterials::Get().VertexColor()});
  caster->SetShadowCastingMode(engine::ShadowCastingMode::ShadowsOnly);
  caster->SetReceiveShadows(false);
  shadow->renderer = &renderer;
  shadow->caster = caster;
  // Follow returns early unless both renderer and caster are set, so it comes after them.
  shadow->Follow();
  return shadow;
}

CharacterShadow* CharacterShadow::AttachDressed(const CharacterRig& rig, BodyType build) {
  CharacterShadow* shadow = Attach(*rig.root, *rig.body);
  shadow->jersey = rig.jersey;
  shadow->pants = rig.pants;
  shadow->shoes = rig.shoes;
  shadow->helmet = rig.helmet;
  shadow->build = build;
  // Kept for comparison by pointer: pads count as worn only while the jersey draws this very mesh
  // object.
  shadow->padded_ = HumanoidMeshes::Jersey(build, false);
  shadow->Follow();
  return shadow;
}

// Copied references still name the original figure's renderers; remapping points them at the
// clone's own.
void CharacterShadow::OnCloned(const engine::CloneMap& map) {
  engine::Behaviour::OnCloned(map);
  renderer = map.Remap(renderer.get());
  caster = map.Remap(caster.get());
  jersey = map.Remap(jersey.get());
  pants = map.Remap(pants.get());
  shoes = map.Remap(shoes.get());
  helmet = map.Remap(helmet.get());
}

std::shared_ptr<engine::Mesh> CharacterShadow::Outline() {
  const engine::Mesh* shown = renderer->sharedMesh().get();
  if (!jersey) {
    // The outline is rebuilt only when the shown mesh changes, not each frame.
    if (shown != followed_) {
      followed_ = shown;
      outline_ = shown ? HumanoidMeshes::ShadowCopy(*shown) : nullptr;
    }
    return outline_;
  }
  bool pads = jersey->sharedMesh() == padded_;
  bool helmetShown = Drawn(helmet) && helmet->drawnMesh();
  if (!outline_ || pads != pads_ || helmetShown != helmetShown_) {
    pads_ = pads;
    helmetShown_ = helmetShown;
    outline_ = HumanoidMeshes::ShadowCaster(build, pads, helmetShown);
  }
  return shown ? outline_ : nullptr;
}

void CharacterShadow::Follow() {
  if (!renderer || !caster) return;
  std::shared_ptr<engine::Mesh> outline = Outline();
  // The mesh goes in before the weights are copied below, because the caster's shape count depends
  // on it.
  if (caster->sharedMesh() != outline) caster->SetSharedMesh(outline);
  bool standIn = outline && Drawn(renderer);
  if (caster->enabled() != standIn) caster->SetEnabled(standIn);
  using Mode = engine::ShadowCastingMode;
  for (engine::SkinnedMeshRenderer* r : {renderer.get(), jersey.get(), pants.get(), shoes.get()}) {
    if (r) r->SetShadowCastingMode(standIn ? Mode::Off : Mode::On);
  }
  // The helmet gives up its own shadow only when the outline includes it; Outline has just
  // refreshed helmetShown_.
  if (helmet) helmet->SetShadowCastingMode(standIn && helmetShown_ ? Mode::Off : Mode::On);
  int shapes = std::min(renderer->blendShapeCount(), caster->blendShapeCount());
  for (int i = 0; i < shapes; ++i) caster->SetBlendShapeWeight(i, renderer->GetBlendShapeWeight(i));
}

}  // namespace content::kit
