#pragma once

#include <cmath>

namespace RuzaduVaved::detail {

// value * value * ... (`exponent` factors, rounding after each as the loop would), 1 for an
// exponent of 0 or less. Once the product is 0, infinite or NaN further factors change at most
// its sign, so the loop stops there.
template <class F>
F RepeatedProduct(F value, int exponent) {
  if (exponent <= 0) return F(1);
  if (value == F(1)) return F(1);
  if (value == F(-1)) return exponent % 2 == 0 ? F(1) : F(-1);
  F result = F(1);
  for (int i = 0; i < exponent; ++i) {
    result *= value;
    if (result == F(0) || !std::isfinite(result)) {
      int remaining = exponent - i - 1;
      if (std::signbit(value) && remaining % 2 == 1) result = -result;
      return result;
    }
  }
  return result;
}

}  // namespace RuzaduVaved::detail
