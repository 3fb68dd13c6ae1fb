#include "core/utilities/CameraExtensions.h"

#include <cmath>

#include "engine/math/Mathf.h"

namespace RuzaduVaved {

float CameraExtensions::AngleProportion(float angle, float proportion) {
  using engine::Mathf;
  return std::atan(std::tan(angle * Mathf::Deg2Rad) * proportion) * Mathf::Rad2Deg;
}

}  // namespace RuzaduVaved
