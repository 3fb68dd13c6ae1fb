#pragma once

#include <concepts>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <utility>
#include <variant>

namespace engine {

// One argument of Format: text, an integer, a floating-point number or a bool.
// Unsigned values above the int64 range are kept as unsigned; floats keep their own
// shortest text ("0.1", not the digits of the double nearest to it).
class FormatArg {
 public:
  FormatArg(const char* text) : value_(std::string(text ? text : "")) {}
  FormatArg(char* text) : FormatArg(static_cast<const char*>(text)) {}
  FormatArg(std::string_view text) : value_(std::string(text)) {}
  FormatArg(const std::string& text) : value_(text) {}
  FormatArg(std::string&& text) : value_(std::move(text)) {}
  FormatArg(char c) : value_(std::string(1, c)) {}
  FormatArg(bool value) : value_(value) {}
  FormatArg(double value) : value_(value) {}
  FormatArg(float value) : value_(value) {}
  template <class T>
    requires std::integral<T> && (!std::same_as<T, bool>) && (!std::same_as<T, char>)
  FormatArg(T value) {
    if constexpr (std::is_unsigned_v<T> && sizeof(T) >= sizeof(std::int64_t)) {
      if (value > static_cast<T>(std::numeric_limits<std::int64_t>::max())) {
        value_ = static_cast<std::uint64_t>(value);
        return;
      }
    }
    value_ = static_cast<std::int64_t>(value);
  }
  // A pointer would otherwise read as a bool.
  template <class T>
  FormatArg(T*) = delete;

  // Appends the text of the value, with `spec` as an Invariant format for numbers
  // (text and bools ignore it).
  void AppendTo(std::string& out, std::string_view spec) const;

 private:
  std::variant<std::string, std::int64_t, std::uint64_t, double, float, bool> value_;
};

}  // namespace engine
