#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/gestures/Finger.h"

namespace engine {

class CloneMap;
class FingerSelectable;

// Which fingers a gesture component listens to: by default every finger on the screen (or
// lifted this frame) that did not go down over the UI.
class FingerFilter {
 public:
  bool ignoreStartedOverUi = true;
  // More than 0: no fingers unless exactly this many pass.
  int requiredFingerCount = 0;
  // When set: no fingers while it is not selected; while its selecting finger is on the
  // screen, only that one; when it was selected from code, all.
  Ref<FingerSelectable> requiredSelectable;

  std::vector<Finger*> GetFingers(bool ignoreUpFingers = false) const;
  // In a copied object tree: point at the copy of the required selectable when it was copied too.
  void OnCloned(const CloneMap& map);
};

}  // namespace engine
