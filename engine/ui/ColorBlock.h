#pragma once

#include "engine/math/Color.h"

namespace engine {

// The tints of a selectable widget's states, with a multiplier and the fade time between them.
struct ColorBlock {
  Color normalColor = Color::white();
  Color highlightedColor{0.9607843f, 0.9607843f, 0.9607843f, 1.0f};
  Color pressedColor{0.7843137f, 0.7843137f, 0.7843137f, 1.0f};
  Color selectedColor{0.9607843f, 0.9607843f, 0.9607843f, 1.0f};
  Color disabledColor{0.7843137f, 0.7843137f, 0.7843137f, 0.5019608f};
  float colorMultiplier = 1.0f;
  float fadeDuration = 0.1f;
};

// The scales of a selectable widget's states, and the time to move between them.
struct ScaleBlock {
  float normalScale = 1.0f;
  float highlightedScale = 1.0f;
  float pressedScale = 0.9f;
  float selectedScale = 1.0f;
  float disabledScale = 1.0f;
  float duration = 0.1f;
};

}  // namespace engine
