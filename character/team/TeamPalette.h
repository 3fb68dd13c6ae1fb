#pragma once

#include <memory>

#include "engine/render/Texture.h"

namespace RuzaduVaved {

// The texture the uniform meshes take their colours from; a team may have none.
struct TeamPalette {
  std::shared_ptr<engine::Texture> palette;
};

}  // namespace RuzaduVaved
