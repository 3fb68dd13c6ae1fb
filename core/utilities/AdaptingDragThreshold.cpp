/*
 * Sets the event system's drag threshold from the screen density, once on Awake if asked and again
 * whenever UpdatePixelDrag is called.
 */
#include "core/utilities/AdaptingDragThreshold.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/math/Mathf.h"
#include "engine/ui/EventSystem.h"

namespace RuzaduVaved::Utilities {

void AdaptingDragThreshold::Awake() {
  // Resolved first because UpdatePixelDrag does nothing without it; an event system that is
  // already assigned is kept.
  if (!dispatcher) dispatcher = gameObject()->GetComponent<engine::EventSystem>();
  if (runOnCreate) UpdatePixelDrag(engine::Screen::dpi());
}

void AdaptingDragThreshold::UpdatePixelDrag(float screenDpi) {
  if (!dispatcher) {
    engine::Log::Debug(
        "Trying to set pixel drag for adapting to screen dpi, but there is no event system assigned to the script");
    return;
  }
  // No density to scale from: the threshold stays as it is.
  if (referenceDPI == 0) return;
  // With the default 8 pixels at 100 dpi, a 320 dpi screen gives 25.6, rounded to 26.
  float pixels = referencePixelDrag * screenDpi / static_cast<float>(referenceDPI);
  dispatcher->SetPixelDragThreshold(engine::Mathf::RoundToInt(pixels));
}

}  // namespace RuzaduVaved::Utilities
