/*
 * Compares the camera's distance with a threshold each frame and swaps the renderer's mesh when
 * the side changes. A mesh it does not recognise restarts the pair from that mesh.
 */
#include "content/kit/models/CharacterLod.h"

#include <algorithm>
#include <array>

#include "content/kit/models/HumanoidMeshes.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/SkinnedMeshRenderer.h"

namespace content::kit {

void CharacterLod::LateUpdate() {
  if (!renderer) return;
  const std::shared_ptr<engine::Mesh>& shown = renderer->sharedMesh();
  if (!shown) return;
  if (shown != near_ && shown != farMesh_) {
    near_ = shown;
    farMesh_ = HumanoidMeshes::FarCopy(*shown);
    far_ = false;
  }
  engine::Camera* camera = engine::Camera::main();
  if (!farMesh_ || !camera) return;
  float distance = engine::Vector3::Distance(camera->transform()->position(), transform()->position());
  // The threshold depends on the current state: with the defaults, the far mesh comes in beyond 13
  // and stays until the distance falls to 11.
  bool far = far_ ? distance > farDistance - margin : distance > farDistance + margin;
  if (far == far_) return;
  far_ = far;
  // Weights are saved before the swap and written back after it, for the first two shapes at most.
  std::array<float, 2> weights{};
  int shapes = std::min(renderer->blendShapeCount(), static_cast<int>(weights.size()));
  for (int i = 0; i < shapes; ++i) weights[static_cast<std::size_t>(i)] = renderer->GetBlendShapeWeight(i);
  renderer->SetSharedMesh(far ? farMesh_ : near_);
  for (int i = 0; i < shapes; ++i) renderer->SetBlendShapeWeight(i, weights[static_cast<std::size_t>(i)]);
}

}  // namespace content::kit
