#pragma once

#include <string>

namespace RuzaduVaved {

class DoubleExtensions {
 public:
  // Below 1000 the number with group separators ("1,000" for 999.6); from 1000 on at most four
  // characters of the scaled value and the suffix ("1.50k", "12.3k", "1000k", "2.50aa").
  // NaN and infinities give their own text.
  static std::string AbbrivateNum(double n);
  // The nearest whole number as digits only; "0" rather than nothing.
  static std::string ToIntString(double n);
  // The value multiplied by itself `exponent` times; 1 for an exponent of 0 or less.
  static double Pow(double value, int exponent);
  static double Clamp(double value, double min, double max);
};

}  // namespace RuzaduVaved
