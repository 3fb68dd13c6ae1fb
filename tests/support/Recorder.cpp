/*
 * Joins the recorded calls with the separator between them and none at the ends; no calls give an
 * empty string.
 */
#include "tests/support/Recorder.h"

namespace duz::test {

std::string Recorder::Joined(const std::string& separator) const {
  std::string out;
  for (std::size_t i = 0; i < calls_.size(); ++i) {
    if (i) out += separator;
    out += calls_[i];
  }
  return out;
}

}  // namespace duz::test
