#pragma once

#include "engine/render/Renderer.h"

namespace engine {

class Mesh;

// Draws the mesh of the MeshFilter on its object, sub-mesh n with material slot n.
class MeshRenderer : public Renderer {
 public:
  Bounds localBounds() const override;
  const Mesh* drawnMesh() const;
};

}  // namespace engine
