/*
 * Takes one vertex as the sample for the mesh, so differing colours on later vertices go
 * unnoticed. The filter must not be null.
 */
#include "core/utilities/MeshFilterExtensions.h"

#include "engine/render/MeshFilter.h"

namespace RuzaduVaved {

engine::Color MeshFilterExtensions::GetMeshColor(engine::MeshFilter* filter) {
  const auto& mesh = filter->mesh();
  if (!mesh || mesh->colors().empty()) return engine::Color::white();
  return mesh->colors().front();
}

}  // namespace RuzaduVaved
