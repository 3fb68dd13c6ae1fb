#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace engine {

// The pose of the bones an IK solver turns, as it was before the solver touched them, so
// that each frame's solve starts from the pose the animation (or any other code) gave and
// never from the last solve. A bone someone else has posed since the last solve keeps that.
class IKPose {
 public:
  void Track(Transform* bone);
  void Clear() { entries_.clear(); }
  void Restore();
  void Record();
  // Puts back what the solver changed and forgets it (for a solver that stops).
  void Release();

 private:
  struct Entry {
    Ref<Transform> bone;
    Vector3 basePosition;
    Quaternion baseRotation;
    Vector3 solvedPosition;
    Quaternion solvedRotation;
    bool solved = false;
  };
  std::vector<Entry> entries_;
};

}  // namespace engine
