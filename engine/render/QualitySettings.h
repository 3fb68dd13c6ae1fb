#pragma once

#include <string>
#include <vector>

#include "engine/core/Event.h"

namespace engine {

// The quality levels of the current engine (index 0 is the lowest) and the multisample
// anti-aliasing sample count the GL backend renders with (1 = off; 2, 4 or 8).
class QualitySettings {
 public:
  static const std::vector<std::string>& names();
  // Replaces the level list (at least one name); the current level is clamped into it.
  static void SetNames(std::vector<std::string> names);
  static int GetQualityLevel();
  // Out-of-range levels are clamped. `applyExpensiveChanges` is kept for the backend to read.
  static void SetQualityLevel(int index, bool applyExpensiveChanges = true);
  static void IncreaseLevel(bool applyExpensiveChanges = false);
  static void DecreaseLevel(bool applyExpensiveChanges = false);
  static bool lastChangeWasExpensive();

  static int antiAliasing();
  // Other counts become the next allowed one (0 and 1: off).
  static void SetAntiAliasing(int samples);

  // Raised after the level or the sample count changed.
  static Event<>& changed();
};

}  // namespace engine
