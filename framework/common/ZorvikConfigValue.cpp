/*
 * Reads a configuration text as a boolean, a double or a long, and throws std::invalid_argument
 * through FormatError when the text does not fit. An absent value gives 0 for the numbers but is
 * an error for the boolean.
 */
#include "framework/common/ZorvikConfigValue.h"

#include <array>
#include <stdexcept>

#include "engine/core/Format.h"
#include "engine/core/Invariant.h"
#include "framework/common/TextHelpers.h"

namespace RuzaduVaved::Framework::Config {

namespace {
template <std::size_t N>
bool MatchesOneOf(std::string_view text, const std::array<std::string_view, N>& words) {
  // The longest word in either list is "false" with 5 characters, so a longer text cannot match
  // and is never copied for lower-casing.
  if (text.size() > 5) return false;
  std::string lower = Common::TextHelpers::ToLower(text);
  for (auto w : words) {
    if (lower == w) return true;
  }
  return false;
}

[[noreturn]] void FormatError(std::string_view what, const std::optional<std::string>& text) {
  throw std::invalid_argument(engine::Format::Apply("ConfigValue '{0}' is not {1}", text.value_or(""), what));
}
}  // namespace

bool ZorvikConfigValue::MatchesTruePattern(std::string_view text) {
  static constexpr std::array<std::string_view, 6> words{"1", "true", "t", "yes", "y", "on"};
  return MatchesOneOf(text, words);
}

bool ZorvikConfigValue::MatchesFalsePattern(std::string_view text) {
  static constexpr std::array<std::string_view, 7> words{"0", "false", "f", "no", "n", "off", ""};
  return MatchesOneOf(text, words);
}

// Both tests need a value, so an absent one falls through to the throw. "YES" gives true, "Off"
// gives false, and "2" is in neither list and throws.
bool ZorvikConfigValue::BooleanValue() const {
  if (value && MatchesTruePattern(*value)) return true;
  if (value && MatchesFalsePattern(*value)) return false;
  FormatError("a boolean value", value);
}

double ZorvikConfigValue::DoubleValue() const {
  if (!value) return 0.0;
  double out = 0.0;
  if (!engine::Invariant::TryParseDouble(*value, out)) FormatError("a double value", value);
  return out;
}

std::int64_t ZorvikConfigValue::LongValue() const {
  if (!value) return 0;
  std::int64_t out = 0;
  if (!engine::Invariant::TryParseLong(*value, out)) FormatError("a long value", value);
  return out;
}

}  // namespace RuzaduVaved::Framework::Config
