#pragma once

#include <memory>
#include <vector>

#include "engine/render/Mesh.h"

namespace RuzaduVaved {

// The same indexes as the match uniform; the training kit has no helmet of its own (1 to 3).
struct TrainingUniformMesh {
  std::vector<std::shared_ptr<engine::Mesh>> trainingUniformMeshes;
};

}  // namespace RuzaduVaved
