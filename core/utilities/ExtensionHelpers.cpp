/*
 * Builds the suffix table once, on the first call, and returns the same array from then on. Five
 * single letters and 26 * 26 = 676 pairs fill its 681 entries exactly.
 */
#include "core/utilities/ExtensionHelpers.h"

namespace RuzaduVaved {

const std::array<std::string, 681>& ExtensionHelpers::CURRENCY_ABBREVATIONS() {
  static const std::array<std::string, 681> table = [] {
    std::array<std::string, 681> t;
    std::size_t i = 0;
    for (const char* s : {"k", "m", "b", "t", "q"}) t[i++] = s;
    for (char first = 'a'; first <= 'z'; ++first) {
      for (char second = 'a'; second <= 'z'; ++second) t[i++] = std::string{first, second};
    }
    return t;
  }();
  return table;
}

}  // namespace RuzaduVaved
