#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace content::kit {

// The game's short sounds, synthesised: mono, 44.1 kHz, peaking just under full scale. The
// names are those the buttons and services play (the common sound names) and the kit's own for
// the scenes and mini games; content/kit/README.md lists them.
class SoundEffects {
 public:
  static const std::vector<std::string>& Names();
  static bool Has(std::string_view name);
  // The samples of that sound; empty for an unknown name.
  static std::vector<float> Make(std::string_view name);
};

}  // namespace content::kit
