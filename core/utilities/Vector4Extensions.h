#pragma once

#include "engine/math/Vector4.h"

namespace RuzaduVaved {

class Vector4Extensions {
 public:
  static engine::Vector4 Abs(engine::Vector4 v);
  // Components drawn from {-1, 0}, then normalised (the zero vector when all are 0).
  static engine::Vector4 RandomVector4();
};

}  // namespace RuzaduVaved
