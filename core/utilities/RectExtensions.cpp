/*
 * Looks for a gap on either axis and reports a collision when there is none. Two widths of 2
 * centred at x 0 and 2 meet at 1, which is not a gap.
 */
#include "core/utilities/RectExtensions.h"

namespace RuzaduVaved {

bool RectExtensions::CollidesWith(engine::Rect r1, engine::Rect r2) {
  float halfW1 = r1.width / 2.0f, halfH1 = r1.height / 2.0f;
  float halfW2 = r2.width / 2.0f, halfH2 = r2.height / 2.0f;
  bool left = r1.x + halfW1 < r2.x - halfW2;
  bool right = r1.x - halfW1 > r2.x + halfW2;
  bool below = r1.y + halfH1 < r2.y - halfH2;
  bool above = r1.y - halfH1 > r2.y + halfH2;
  return !(left || right || below || above);
}

}  // namespace RuzaduVaved
