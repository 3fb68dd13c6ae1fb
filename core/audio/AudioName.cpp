/*
 * Cuts blanks off both ends without copying: the result views the caller's characters, so those
 * must outlive it.
 */
#include "core/audio/AudioName.h"

namespace RuzaduVaved {

std::string_view AudioName::Trim(std::string_view name) {
  constexpr std::string_view kBlanks = " \t\n\v\f\r";
  auto first = name.find_first_not_of(kBlanks);
  if (first == std::string_view::npos) return {};
  auto last = name.find_last_not_of(kBlanks);
  return name.substr(first, last - first + 1);
}

}  // namespace RuzaduVaved
