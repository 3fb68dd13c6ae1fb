/*
 * Turns doubles into short display text and offers small arithmetic helpers that keep no state.
 * Abbreviation finds the power of 1000 by logarithm, scales the number down and takes the suffix
 * from the shared table in ExtensionHelpers.
 */
#include "core/utilities/DoubleExtensions.h"

#include <algorithm>
#include <cmath>

#include "core/utilities/ExtensionHelpers.h"
#include "core/utilities/RepeatedProduct.h"
#include "engine/core/Invariant.h"

namespace RuzaduVaved {

std::string DoubleExtensions::AbbrivateNum(double n) {
  if (!std::isfinite(n)) return engine::Invariant::ToString(n);
  // Negative numbers of whatever size end here too, so -5000 gets no suffix.
  if (n < 1000) return engine::Invariant::Format(n, "N0");
  const auto& suffixes = ExtensionHelpers::CURRENCY_ABBREVATIONS();
  // ln(1000); the clamp only guards the table index, every finite n >= 1000 lands inside it.
  int p = std::clamp(static_cast<int>(std::log(n) / 6.907755278982137), 1, static_cast<int>(suffixes.size()));
  double v = n / std::pow(1000.0, p);
  std::string t = engine::Invariant::Format(v, "0.00").substr(0, 4);
  // Cutting 123.46 to four characters leaves "123.", so the point is trimmed and 123456 becomes
  // "123k".
  auto first = t.find_first_not_of('.');
  auto last = t.find_last_not_of('.');
  t = first == std::string::npos ? std::string() : t.substr(first, last - first + 1);
  return t + suffixes[static_cast<std::size_t>(p - 1)];
}

std::string DoubleExtensions::ToIntString(double n) {
  std::string text = engine::Invariant::Format(n, "#");
  // The "#" format writes no digit for zero, hence the fallback.
  return text.empty() ? "0" : text;
}

double DoubleExtensions::Pow(double value, int exponent) { return detail::RepeatedProduct(value, exponent); }

double DoubleExtensions::Clamp(double value, double min, double max) {
  // NaN fails both comparisons and comes back unchanged.
  if (value < min) return min;
  if (value > max) return max;
  return value;
}

}  // namespace RuzaduVaved
