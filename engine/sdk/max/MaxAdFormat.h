#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace engine {

enum class MaxAdFormat { Banner, Interstitial, Rewarded, MRec };

// Names of the ad formats.
class MaxAdFormats {
 public:
  static constexpr std::array<MaxAdFormat, 4> kAll = {MaxAdFormat::Banner, MaxAdFormat::Interstitial,
                                                      MaxAdFormat::Rewarded, MaxAdFormat::MRec};

  static constexpr std::size_t Index(MaxAdFormat format) { return static_cast<std::size_t>(format); }
  // The SDK's label in ad infos: "BANNER", "INTER", "REWARDED", "MREC".
  static std::string_view Label(MaxAdFormat format);
  // The program's option word: "banner", "interstitial", "rewarded", "mrec".
  static std::string_view OptionName(MaxAdFormat format);
  static std::optional<MaxAdFormat> FromOptionName(std::string_view word);
};

}  // namespace engine
