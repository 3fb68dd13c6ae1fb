#pragma once

#include "engine/ui/TextMetrics.h"

namespace engine {

// Text measured with the render module's fonts (the regular and bold UI faces).
class FontTextMetrics final : public TextMetrics {
 public:
  float Advance(char32_t c, float size, bool bold, bool italic) const override;
  float Ascent(float size) const override;
  float Descent(float size) const override;
  float LineHeight(float size) const override;
  // Whether the fonts loaded.
  static bool Available();
};

}  // namespace engine
