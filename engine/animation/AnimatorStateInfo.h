#pragma once

#include <string_view>

namespace engine {

// What a layer of an animator is playing. Hashes are Animator::StringToHash of the state's
// name, of "Layer.State" and of its tag; an info of no state has them all 0.
struct AnimatorStateInfo {
  int fullPathHash = 0;
  int shortNameHash = 0;
  int tagHash = 0;
  // Whole passes plus the part of the current one; a state that does not loop goes on past 1
  // and holds its last pose.
  float normalizedTime = 0.0f;
  // Seconds of one pass at speed 1.
  float length = 0.0f;
  float speed = 0.0f;
  float speedMultiplier = 1.0f;
  bool loop = false;

  // The state's own name or its "Layer.State" path.
  bool IsName(std::string_view name) const;
  bool IsTag(std::string_view tag) const;
};

}  // namespace engine
