// Writes the content kit's sounds and music as WAV files: `kit-audio [FOLDER]` (default: the
// build tree's kit-audio folder, where the game loads them from).
#include <cstdio>
#include <string>

#include "content/kit/audio/KitAudio.h"

int main(int argc, char** argv) {
  std::string folder = argc > 1 ? argv[1] : content::kit::KitAudio::DefaultFolder();
  std::string error;
  if (!content::kit::KitAudio::WriteAll(folder, error)) {
    std::fprintf(stderr, "kit-audio: %s\n", error.c_str());
    return 1;
  }
  return 0;
}
