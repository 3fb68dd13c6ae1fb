#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/render/Mesh.h"

namespace engine {
class SkinnedMeshRenderer;
}

namespace content::kit {

// Draws a figure's one skinned mesh with its coarser copy (HumanoidMeshes::FarCopy) while the
// main camera is far from it; both share bones, blend shapes and material slots, so the swap
// keeps the pose, the shapes' weights and the dress. A mesh given to the renderer by others
// (another build) becomes the one drawn near, with its own copy.
class CharacterLod : public engine::Behaviour {
 public:
  engine::SkinnedMeshRenderer* renderer = nullptr;
  float farDistance = 12.0f;
  float margin = 1.0f;  // so a figure at the edge does not flicker between the two

  bool showingFar() const { return far_; }

 protected:
  void LateUpdate() override;

 private:
  std::shared_ptr<engine::Mesh> near_, farMesh_;
  bool far_ = false;
};

}  // namespace content::kit
