#pragma once

#include <memory>

#include "content/kit/models/BodyType.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Mesh.h"

namespace engine {
class GameObject;
class MeshRenderer;
class SkinnedMeshRenderer;
}  // namespace engine

namespace content::kit {

struct CharacterRig;

// Casts a figure's shadow from a coarse outline on the same bones (HumanoidMeshes::ShadowCopy)
// instead of its full mesh: the shadow map is small and soft, so the outline throws the same
// shadow for a fraction of the vertices. The outline follows the mesh the figure draws (its far
// copy, another build set by others), its blend-shape weights and whether it is drawn at all;
// a mesh without an outline casts its own shadow again.
class CharacterShadow : public engine::Behaviour {
 public:
  engine::Ref<engine::SkinnedMeshRenderer> renderer;  // the figure's mesh
  engine::Ref<engine::SkinnedMeshRenderer> caster;    // draws only into the shadow map
  // A figure dressed in meshes of its own (the player): the outline of `build` stands in for
  // the clothes too, with shoulder pads while the match jersey is worn and with the helmet
  // while it is shown.
  engine::Ref<engine::SkinnedMeshRenderer> jersey, pants, shoes;
  engine::Ref<engine::MeshRenderer> helmet;
  BodyType build = BodyType::Athlete;

  // Adds the outline beside `renderer` (same bones) and switches the renderer's own shadow off.
  static CharacterShadow* Attach(engine::GameObject& root, engine::SkinnedMeshRenderer& renderer);
  // The same for a figure in separate meshes, standing in for all of them.
  static CharacterShadow* AttachDressed(const CharacterRig& rig, BodyType build);
  // Brings the outline in line with the figure now (it does so itself after each update).
  void Follow();

 protected:
  void LateUpdate() override { Follow(); }
  void OnCloned(const engine::CloneMap& map) override;

 private:
  std::shared_ptr<engine::Mesh> Outline();
  const engine::Mesh* followed_ = nullptr;
  std::shared_ptr<engine::Mesh> outline_, padded_;
  bool pads_ = false, helmetShown_ = false;
};

}  // namespace content::kit
