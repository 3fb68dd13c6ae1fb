/*
 * Measures text with the Regular and Bold fonts; vertical metrics come from Regular alone, so bold
 * text keeps the same line height.
 */
#include "engine/ui/FontTextMetrics.h"

#include "engine/render/Font.h"

namespace engine {

float FontTextMetrics::Advance(char32_t c, float size, bool bold, bool) const {
  // Control characters, such as a newline (0x0a), take no width.
  if (c < 0x20 || c == 0x7f) return 0.0f;
  return (bold ? Font::Bold() : Font::Regular()).Advance(c, size);
}
float FontTextMetrics::Ascent(float size) const { return Font::Regular().Ascender(size); }
float FontTextMetrics::Descent(float size) const { return Font::Regular().Descender(size); }
float FontTextMetrics::LineHeight(float size) const { return Font::Regular().LineHeight(size); }
bool FontTextMetrics::Available() { return Font::Regular().valid() && Font::Bold().valid(); }

}  // namespace engine
