#pragma once

#include <memory>

#include "engine/render/Material.h"

namespace RuzaduVaved {

// Shared by everyone who wears the team: writing their textures changes them for all.
struct TeamMaterials {
  std::shared_ptr<engine::Material> logoMaterial;
  std::shared_ptr<engine::Material> uniformMaterial;
};

}  // namespace RuzaduVaved
