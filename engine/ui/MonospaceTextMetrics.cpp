/*
 * Gives a character's advance, which bold and italic leave unchanged: a letter at size 20 takes
 * 10.
 */
#include "engine/ui/MonospaceTextMetrics.h"

namespace engine {

float MonospaceTextMetrics::Advance(char32_t c, float size, bool, bool) const {
  if (c < 0x20 || c == 0x7f) return 0.0f;
  return kAdvance * size;
}

}  // namespace engine
