#include "content/kit/models/CharacterLod.h"

#include <algorithm>
#include <array>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/SkinnedMeshRenderer.h"

namespace content::kit {

void CharacterLod::LateUpdate() {
  engine::Camera* camera = engine::Camera::main();
  if (!renderer || !nearMesh || !farMesh || !camera) return;
  float distance = engine::Vector3::Distance(camera->transform()->position(), transform()->position());
  bool far = far_ ? distance > farDistance - margin : distance > farDistance + margin;
  if (far == far_ && renderer->sharedMesh() == (far ? farMesh : nearMesh)) return;
  far_ = far;
  std::array<float, 2> weights{};
  int shapes = std::min(renderer->blendShapeCount(), static_cast<int>(weights.size()));
  for (int i = 0; i < shapes; ++i) weights[static_cast<std::size_t>(i)] = renderer->GetBlendShapeWeight(i);
  renderer->SetSharedMesh(far ? farMesh : nearMesh);
  for (int i = 0; i < shapes; ++i) renderer->SetBlendShapeWeight(i, weights[static_cast<std::size_t>(i)]);
}

}  // namespace content::kit
