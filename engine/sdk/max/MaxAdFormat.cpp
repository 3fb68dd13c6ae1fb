/*
 * Maps ad formats to their two sets of names by array index, and option words back to formats by a
 * linear search.
 */
#include "engine/sdk/max/MaxAdFormat.h"

namespace engine {

namespace {
// Both tables must keep the enumerators' order, since Index is a plain cast: Rewarded is 2 and
// picks the third entry.
constexpr std::array<std::string_view, 4> kLabels = {"BANNER", "INTER", "REWARDED", "MREC"};
constexpr std::array<std::string_view, 4> kWords = {"banner", "interstitial", "rewarded", "mrec"};
}  // namespace

std::string_view MaxAdFormats::Label(MaxAdFormat format) { return kLabels[Index(format)]; }

std::string_view MaxAdFormats::OptionName(MaxAdFormat format) { return kWords[Index(format)]; }

// The match is exact and case-sensitive, so "Banner" gives nullopt.
std::optional<MaxAdFormat> MaxAdFormats::FromOptionName(std::string_view word) {
  for (MaxAdFormat f : kAll) {
    if (kWords[Index(f)] == word) return f;
  }
  return std::nullopt;
}

}  // namespace engine
