#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace RuzaduVaved::Framework::Config {

// A remote-configuration value held as text. The typed readings throw std::invalid_argument on a
// text of the wrong kind.
class ZorvikConfigValue {
 public:
  explicit ZorvikConfigValue(std::optional<std::string> text) : value(std::move(text)) {}

  std::optional<std::string> value;

  // "^(1|true|t|yes|y|on)$" and "^(0|false|f|no|n|off|)$", without regard to case; nothing trimmed.
  static bool MatchesTruePattern(std::string_view text);
  static bool MatchesFalsePattern(std::string_view text);

  bool BooleanValue() const;
  // Invariant numbers; no text reads as 0.
  double DoubleValue() const;
  std::int64_t LongValue() const;
  const std::optional<std::string>& StringValue() const { return value; }
};

}  // namespace RuzaduVaved::Framework::Config
