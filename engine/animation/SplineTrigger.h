#pragma once

#include <string>

#include "engine/core/Event.h"

namespace engine {

// Which way a follower must pass a trigger for it to fire.
enum class SplineTriggerDirection { Forward, Backward, Both };

// A point along a path (a fraction of its length) that calls the operations bound to it when
// a follower passes it.
struct SplineTrigger {
  std::string name;
  float position = 0.0f;
  SplineTriggerDirection direction = SplineTriggerDirection::Forward;
  bool enabled = true;
  Event<> onCross;
};

}  // namespace engine
