/*
 * Takes componentwise absolute values of four-component vectors and makes random ones from
 * engine::Random, with no state kept between calls.
 */
#include "core/utilities/Vector4Extensions.h"

#include <cmath>

#include "engine/core/Random.h"

namespace RuzaduVaved {

engine::Vector4 Vector4Extensions::Abs(engine::Vector4 v) {
  return {std::fabs(v.x), std::fabs(v.y), std::fabs(v.z), std::fabs(v.w)};
}

engine::Vector4 Vector4Extensions::RandomVector4() {
  float c[4];
  for (float& v : c) v = static_cast<float>(engine::Random::Range(-1, 1));
  return engine::Vector4(c[0], c[1], c[2], c[3]).normalized();
}

}  // namespace RuzaduVaved
