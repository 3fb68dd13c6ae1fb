#pragma once

#include <string>
#include <string_view>

#include "engine/audio/AudioClip.h"

namespace engine {

// Reads RIFF WAVE data: 16-bit PCM or 32-bit float (plain or extensible format), one or two
// channels. Anything that does not add up (sizes, chunk order, block alignment, byte rate,
// non-finite samples) is refused with the reason.
class WavReader {
 public:
  static bool Read(std::string_view bytes, AudioClip::Samples& out, std::string& error);
};

}  // namespace engine
