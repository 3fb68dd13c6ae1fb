#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace RuzaduVaved::Framework::Common {

// Comparison of version texts such as "1.2.10" and "2.0_internal".
class ZorvikVersionUtils {
 public:
  // -1, 0 or 1 by the first differing piece, a missing piece counting 0; 0 when either is missing
  // or empty. "_internal" is ignored; a piece that is no number counts 0.
  static int CompareVersions(const std::optional<std::string>& a, const std::optional<std::string>& b);
  static std::vector<int> VersionStringToInts(std::string_view version);
  static int VersionPiece(const std::vector<int>& pieces, int index);
  static bool IsEqualVersion(const std::optional<std::string>& a, const std::optional<std::string>& b) {
    return a == b;
  }
};

}  // namespace RuzaduVaved::Framework::Common
