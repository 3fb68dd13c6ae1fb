#pragma once

#include <memory>
#include <vector>

#include "engine/render/Mesh.h"

namespace RuzaduVaved {

// Index 0 helmet, 1 jersey, 2 trousers, 3 shoes.
struct TeamUniformMesh {
  std::vector<std::shared_ptr<engine::Mesh>> uniformMeshes;
};

}  // namespace RuzaduVaved
