#pragma once

#include <memory>

#include "engine/render/Texture.h"

namespace RuzaduVaved {

// One back-number digit of an opponent team and its picture.
struct AITeamUniformNumberRange {
  int number = 0;
  std::shared_ptr<engine::Texture> texture;
};

}  // namespace RuzaduVaved
