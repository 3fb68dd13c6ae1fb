#pragma once

#include <string_view>

namespace RuzaduVaved {

// How sounds and music tracks are matched by name: blanks at either end do not count, the
// rest must be equal, case included.
class AudioName {
 public:
  static std::string_view Trim(std::string_view name);
  static bool Same(std::string_view a, std::string_view b) { return Trim(a) == Trim(b); }
};

}  // namespace RuzaduVaved
