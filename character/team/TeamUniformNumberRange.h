#pragma once

#include <memory>

#include "engine/render/Texture.h"

namespace RuzaduVaved {

// One back-number digit of a team and its picture.
struct TeamUniformNumberRange {
  int number = 0;
  std::shared_ptr<engine::Texture> texture;
};

}  // namespace RuzaduVaved
