#pragma once

#include <string>

namespace engine {

// What a rewarded ad grants, as configured for its ad unit.
struct MaxReward {
  std::string label;
  int amount = 0;
};

}  // namespace engine
