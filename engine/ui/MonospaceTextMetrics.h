#pragma once

#include "engine/ui/TextMetrics.h"

namespace engine {

// A deterministic stand-in for a font, used where no font is loaded (headless runs and tests):
// every character is half the font size wide (control characters take no room), the ascent is
// 0.8 and the descent 0.2 of the size, and lines are 1.2 sizes apart.
class MonospaceTextMetrics final : public TextMetrics {
 public:
  static constexpr float kAdvance = 0.5f;
  static constexpr float kAscent = 0.8f;
  static constexpr float kDescent = 0.2f;
  static constexpr float kLineHeight = 1.2f;

  float Advance(char32_t c, float size, bool bold, bool italic) const override;
  float Ascent(float size) const override { return kAscent * size; }
  float Descent(float size) const override { return kDescent * size; }
  float LineHeight(float size) const override { return kLineHeight * size; }
};

}  // namespace engine
