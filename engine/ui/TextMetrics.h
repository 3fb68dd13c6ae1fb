#pragma once

#include <memory>

namespace engine {

// Sizes of characters for laying out text, in the units of the font size asked for.
class TextMetrics {
 public:
  virtual ~TextMetrics() = default;
  // How far the pen moves after drawing `c` at `size`.
  virtual float Advance(char32_t c, float size, bool bold, bool italic) const = 0;
  // Height of the font above and below the baseline at `size`.
  virtual float Ascent(float size) const = 0;
  virtual float Descent(float size) const = 0;
  // Distance between the baselines of two lines at `size` (line spacing 1).
  virtual float LineHeight(float size) const = 0;

  // What texts of the running engine measure with: the font's measurements once the program set
  // them, else the monospace estimate.
  static const TextMetrics& Current();
  // For the running engine; null goes back to the estimate.
  static void SetCurrent(std::shared_ptr<const TextMetrics> metrics);
};

}  // namespace engine
