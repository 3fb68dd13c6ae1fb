#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

namespace engine {

// Number text that is the same under every process locale: '.' decimal point, ',' group
// separator, "NaN", "Infinity", "-Infinity". Formatting follows the scripting runtime's
// invariant culture; all rounding is half away from zero on the exact binary value.
//
// Format specs (letter case picks the case of 'E' and of hex digits):
//   F<n> fixed, N<n> fixed with groups, P<n> percent ("50.00 %"); n defaults to 2
//   E<n> scientific with n decimals (default 6) and a three-digit exponent ("1.234568E+004")
//   G<n> n significant digits; G, G0 and R give ToString's text (all digits for integers)
//   D<n> integer digits zero padded to n; X<n> hex, two's complement for negative integers
//   anything else is a custom pattern: '0' '#' '.' ',' (groups, or a divide by 1000 for each
//   ',' just left of the point), '%', "E+0"/"E-0"/"E0" exponents, 'quoted' or \escaped text,
//   and up to three sections "positive;negative;zero".
// D and X on a fractional double use the value rounded to an integer (X beyond the int64
// range gives ToString's text). A result whose digits are all zero carries no minus sign.
class Invariant {
 public:
  enum class NonFinite { Reject, Accept };

  // The shortest text that reads back to the same value. Fixed notation, or scientific
  // ("1E+15", "1.5E-05") when the decimal exponent is below -4 or at least 15 (7 for float).
  // Negative zero keeps its sign ("-0").
  static std::string ToString(double value);
  static std::string ToString(float value);

  static std::string Format(double value, std::string_view spec);
  static std::string Format(float value, std::string_view spec);
  template <class T>
    requires std::integral<T> && (!std::same_as<T, bool>)
  static std::string Format(T value, std::string_view spec) {
    std::string out;
    AppendFormat(out, value, spec);
    return out;
  }

  // The same texts, appended to `out`.
  static void AppendToString(std::string& out, double value);
  static void AppendToString(std::string& out, float value);
  static void AppendFormat(std::string& out, double value, std::string_view spec);
  static void AppendFormat(std::string& out, float value, std::string_view spec);
  template <class T>
    requires std::integral<T> && (!std::same_as<T, bool>)
  static void AppendFormat(std::string& out, T value, std::string_view spec) {
    using U = std::make_unsigned_t<T>;
    bool negative = false;
    if constexpr (std::is_signed_v<T>) negative = value < 0;
    // Two's complement negation in the unsigned type is exact even for the minimum value.
    U magnitude = negative ? static_cast<U>(U{0} - static_cast<U>(value)) : static_cast<U>(value);
    AppendInteger(out, negative, magnitude, static_cast<std::uint64_t>(static_cast<U>(value)), spec);
  }

  // Strict readers: optional ASCII white space around an optional sign, digits with an
  // optional '.', and an optional exponent. Nothing else, no group separators, no overflow
  // (an underflow reads as zero). On failure `value` is left as it was.
  static bool TryParseDouble(std::string_view text, double& value, NonFinite nonFinite = NonFinite::Reject);
  static bool TryParseFloat(std::string_view text, float& value, NonFinite nonFinite = NonFinite::Reject);
  static bool TryParseInt(std::string_view text, std::int32_t& value);
  static bool TryParseLong(std::string_view text, std::int64_t& value);

 private:
  // `bits` is the value in two's complement of its own width, for hex output.
  static void AppendInteger(std::string& out, bool negative, std::uint64_t magnitude, std::uint64_t bits,
                            std::string_view spec);
};

}  // namespace engine
