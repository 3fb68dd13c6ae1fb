#pragma once

#include "engine/math/Color.h"

namespace engine {
class MeshFilter;
}

namespace RuzaduVaved {

class MeshFilterExtensions {
 public:
  // The first vertex colour of the filter's own mesh; white without a mesh or vertex colours.
  static engine::Color GetMeshColor(engine::MeshFilter* filter);
};

}  // namespace RuzaduVaved
