/*
 * Narrows the frame's fingers in three steps: the UI and lifted-finger tests, then the required
 * selectable, then the exact count.
 */
#include "engine/gestures/FingerFilter.h"

#include "engine/core/GameObject.h"

#include "engine/gestures/Gestures.h"
#include "engine/gestures/FingerSelectable.h"

namespace engine {

std::vector<Finger*> FingerFilter::GetFingers(bool ignoreUpFingers) const {
  std::vector<Finger*> out = Gestures::GetFingers(ignoreStartedOverUi, ignoreUpFingers);
  if (requiredSelectable.token()) {  // set, even if it has gone since
    FingerSelectable* s = requiredSelectable.get();
    if (!s || !s->isSelected()) {
      out.clear();
    } else if (Finger* only = s->selectingFinger()) {
      std::erase_if(out, [only](Finger* f) { return f != only; });
    }
  }
  // Counted after the selectable has narrowed the list, so a required count of 2 gives nothing
  // while a single selecting finger is followed.
  if (requiredFingerCount > 0 && static_cast<int>(out.size()) != requiredFingerCount) out.clear();
  return out;
}

void FingerFilter::OnCloned(const CloneMap& map) {
  if (requiredSelectable.token()) requiredSelectable = map.Remap(requiredSelectable.get());
}

}  // namespace engine
