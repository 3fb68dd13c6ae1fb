#pragma once

#include <string>
#include <vector>

namespace content::kit {

// RIFF WAVE files of 16-bit PCM, the form the engine's audio layer reads.
class WavWriter {
 public:
  // `interleaved` holds frames of `channels` samples in -1..1 (clipped beyond).
  static std::string Encode(const std::vector<float>& interleaved, int channels, int sampleRate);
  // Written to a temporary file and renamed into place; false, with `error`, when it fails.
  static bool Write(const std::string& path, const std::vector<float>& interleaved, int channels, int sampleRate,
                    std::string& error);
};

}  // namespace content::kit
