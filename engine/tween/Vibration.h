#pragma once

#include <vector>

#include "engine/math/Vector3.h"

namespace engine {

// Offsets of punches and shakes: keyframes at even times, the last one always zero, so the
// motion comes back exactly where it started. Sample between them with Offset.
class Vibration {
 public:
  // Swings along `direction`, each swing smaller; backswings scaled by `elasticity` (0..1).
  static void Punch(Vector3 direction, float duration, int vibrato, float elasticity, std::vector<Vector3>& keys);
  // Swings in random directions within `strength` on each axis (axes of zero strength stay still),
  // each turning up to `randomness` degrees away from straight back; smaller and smaller with
  // `fadeOut`. Draws from the engine's random generator.
  static void Shake(float duration, Vector3 strength, int vibrato, float randomness, bool fadeOut,
                    std::vector<Vector3>& keys);
  // The offset at progress `t` (0..1): smooth between keyframes, zero at both ends.
  static Vector3 Offset(const std::vector<Vector3>& keys, double t);

 private:
  static int KeyCount(float duration, int vibrato);
};

}  // namespace engine
