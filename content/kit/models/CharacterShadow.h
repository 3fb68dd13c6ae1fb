#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Mesh.h"

namespace engine {
class GameObject;
class SkinnedMeshRenderer;
}  // namespace engine

namespace content::kit {

// Casts a figure's shadow from a coarse outline on the same bones (HumanoidMeshes::ShadowCopy)
// instead of its full mesh: the shadow map is small and soft, so the outline throws the same
// shadow for a fraction of the vertices. The outline follows the mesh the figure draws (its far
// copy, another build set by others), its blend-shape weights and whether it is drawn at all;
// a mesh without an outline casts its own shadow again.
class CharacterShadow : public engine::Behaviour {
 public:
  engine::Ref<engine::SkinnedMeshRenderer> renderer;  // the figure's mesh
  engine::Ref<engine::SkinnedMeshRenderer> caster;    // draws only into the shadow map

  // Adds the outline beside `renderer` (same bones) and switches the renderer's own shadow off.
  static CharacterShadow* Attach(engine::GameObject& root, engine::SkinnedMeshRenderer& renderer);
  // Brings the outline in line with the figure now (it does so itself after each update).
  void Follow();

 protected:
  void LateUpdate() override { Follow(); }
  void OnCloned(const engine::CloneMap& map) override;

 private:
  const engine::Mesh* followed_ = nullptr;
};

}  // namespace content::kit
