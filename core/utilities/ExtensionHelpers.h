#pragma once

#include <array>
#include <string>

namespace RuzaduVaved {

class ExtensionHelpers {
 public:
  // Entry i is the suffix of 1000 to the power i + 1: "k", "m", "b", "t", "q", then "aa" to "zz".
  static const std::array<std::string, 681>& CURRENCY_ABBREVATIONS();
};

}  // namespace RuzaduVaved
