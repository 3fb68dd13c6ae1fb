/*
 * Reads the filter's shared mesh, so drawing makes no private copy; without a mesh the bounds are
 * default.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/render/MeshFilter.h"

namespace engine {

const Mesh* MeshRenderer::drawnMesh() const {
  auto* filter = GetComponent<MeshFilter>();
  return filter ? filter->sharedMesh().get() : nullptr;
}

Bounds MeshRenderer::localBounds() const {
  const Mesh* mesh = drawnMesh();
  return mesh ? mesh->bounds() : Bounds();
}

}  // namespace engine
