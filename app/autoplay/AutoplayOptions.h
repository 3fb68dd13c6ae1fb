#pragma once

#include <cstdint>

namespace autoplay {

struct AutoplayOptions {
  std::uint32_t seed = 1;
  // 0..1: how well the bot plays; a lower skill misses more often.
  float skill = 0.8f;
  // Levels after which the bot quits the game at the home screen; 0: it never does.
  int levels = 0;
};

}  // namespace autoplay
