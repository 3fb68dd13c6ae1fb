#include "engine/gestures/Finger.h"

#include "engine/gestures/Gestures.h"

namespace engine {

Vector2 Finger::scaledDelta() const { return screenDelta() * Gestures::scalingFactor(); }

Vector2 Finger::swipeScaledDelta() const { return swipeScreenDelta() * Gestures::scalingFactor(); }

bool Finger::IsOverUi() const { return Gestures::IsOverUi(screen_); }

}  // namespace engine
