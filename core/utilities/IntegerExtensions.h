#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/math/Color.h"

namespace RuzaduVaved {

class IntegerExtensions {
 public:
  // Below 1000 the plain number; from 1000 on the scaled value with two decimals and the
  // suffix, in single precision ("1.50k", "12.35k", "1000.00k", "2.15b").
  static std::string AbbrivateNum(int n);
  // Below 1000 the plain digits; from 1000 on as the double form.
  static std::string AbbrivateNum(std::uint64_t n);
  // The value multiplied by itself `exponent` times, wrapping around on overflow as 32-bit
  // two's complement arithmetic does; 1 for an exponent of 0 or less.
  static int Pow(int value, int exponent);
  // Strict unless inclusive; the bounds are not reordered.
  static bool Between(int x, int min, int max, bool inclusive = false);
  static std::vector<int> AddRange(const std::vector<int>& a, const std::vector<int>& b);
  // "1st", "2nd", "3rd", "4th", "11th", "21st", "111th".
  static std::string GetOrderText(int index);

  // The code read as 0xRRGGBBAA.
  static engine::Color ToColor(std::uint32_t code);
  static engine::Color ToColor(std::int32_t code);
};

}  // namespace RuzaduVaved
