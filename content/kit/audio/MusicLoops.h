#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace content::kit {

// The game's two music tracks, synthesised as stereo loops (44.1 kHz) whose end runs into
// their start without a seam: "Menu", relaxed, for the menus, and "GamePlay", driving, for the
// levels.
class MusicLoops {
 public:
  static const std::vector<std::string>& Names();
  static bool Has(std::string_view name);
  // Interleaved left and right samples; empty for an unknown name.
  static std::vector<float> Make(std::string_view name);
};

}  // namespace content::kit
