/*
 * Formats integers for display, raises them to powers, joins lists and unpacks colour codes. The
 * int abbreviation does its own single-precision scaling, while the 64-bit one hands large values
 * to the double version, so the two give different text for the same number: 12345 is "12.35k"
 * here and "12.3k" there.
 */
#include "core/utilities/IntegerExtensions.h"

#include <algorithm>
#include <cmath>

#include "core/utilities/DoubleExtensions.h"
#include "core/utilities/ExtensionHelpers.h"
#include "engine/core/Format.h"
#include "engine/core/Invariant.h"

namespace RuzaduVaved {

std::string IntegerExtensions::AbbrivateNum(int n) {
  // Negative numbers of whatever size are written out in full here.
  if (n < 1000) return std::to_string(n);
  const auto& suffixes = ExtensionHelpers::CURRENCY_ABBREVATIONS();
  // All in single precision, as the game's number counters were written.
  float f = static_cast<float>(n);
  float logN = static_cast<float>(std::log(static_cast<double>(f)));
  // For 1500000 the quotient is about 2.06, so p is 2, the value 1.5 and the text "1.50m".
  int p = std::clamp(static_cast<int>(logN / 6.9077554f), 1, static_cast<int>(suffixes.size()));
  float v = f / static_cast<float>(std::pow(1000.0, p));
  return engine::Invariant::Format(v, "0.00") + suffixes[static_cast<std::size_t>(p - 1)];
}

std::string IntegerExtensions::AbbrivateNum(std::uint64_t n) {
  if (n < 1000) return std::to_string(n);
  // Above 2^53 the conversion may round the lowest digits, which the shortened text does not show.
  return DoubleExtensions::AbbrivateNum(static_cast<double>(n));
}

int IntegerExtensions::Pow(int value, int exponent) {
  if (exponent <= 0) return 1;
  // Products modulo 2^32 are the wrapped int products; squaring gives the same in log steps.
  std::uint32_t base = static_cast<std::uint32_t>(value);
  std::uint32_t result = 1;
  for (auto e = static_cast<std::uint32_t>(exponent); e != 0; e >>= 1) {
    // Exponent 5 is binary 101, so the result takes in the value itself and then its fourth power.
    // Unsigned arithmetic is needed because signed overflow is undefined.
    if (e & 1u) result *= base;
    base *= base;
  }
  return static_cast<int>(result);
}

bool IntegerExtensions::Between(int x, int min, int max, bool inclusive) {
  // With min above max the answer is false for every x.
  return inclusive ? (min <= x && x <= max) : (min < x && x < max);
}

std::vector<int> IntegerExtensions::AddRange(const std::vector<int>& a, const std::vector<int>& b) {
  std::vector<int> out;
  out.reserve(a.size() + b.size());
  out.insert(out.end(), a.begin(), a.end());
  out.insert(out.end(), b.begin(), b.end());
  return out;
}

std::string IntegerExtensions::GetOrderText(int index) {
  int lastTwo = index % 100;
  // The teens must be caught before the last digit is looked at: 111 gives "111th", while 121 goes
  // on to "121st". Negative numbers leave a negative remainder and fall to "th".
  if (lastTwo >= 11 && lastTwo <= 19) return engine::Format::Apply("{0}th", index);
  switch (lastTwo % 10) {
    case 1: return engine::Format::Apply("{0}st", index);
    case 2: return engine::Format::Apply("{0}nd", index);
    case 3: return engine::Format::Apply("{0}rd", index);
    default: return engine::Format::Apply("{0}th", index);
  }
}

engine::Color IntegerExtensions::ToColor(std::uint32_t code) {
  // 0xFF8000FF gives red 1, green about 0.502, blue 0 and alpha 1.
  auto channel = [code](int shift) { return static_cast<float>((code >> shift) & 0xFFu) / 255.0f; };
  return {channel(24), channel(16), channel(8), channel(0)};
}

// The cast keeps the bits, so -1 reads as 0xFFFFFFFF, opaque white.
engine::Color IntegerExtensions::ToColor(std::int32_t code) { return ToColor(static_cast<std::uint32_t>(code)); }

}  // namespace RuzaduVaved
