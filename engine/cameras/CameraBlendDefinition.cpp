/*
 * Turns elapsed time into a blend weight.
 */
#include "engine/cameras/CameraBlendDefinition.h"

#include "engine/math/Mathf.h"

namespace engine {

float CameraBlendDefinition::Weight(float elapsed) const {
  // Also keeps a zero time out of the division.
  if (IsCut()) return 1.0f;
  float t = Mathf::Clamp01(elapsed / time);
  // Eased, t 0.25 gives 0.15625.
  return style == CameraBlendStyle::Linear ? t : t * t * (3.0f - 2.0f * t);
}

}  // namespace engine
