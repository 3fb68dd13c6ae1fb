/*
 * Splits version texts into integers and compares them piece by piece, so that "1.2.10" ranks
 * above "1.2.9". CompareVersions has VersionStringToInts read both texts and lets VersionPiece
 * fill the shorter list with zeros, which makes "1.2" equal to "1.2.0".
 */
#include "framework/common/ZorvikVersionUtils.h"

#include <algorithm>
#include <limits>

#include "framework/common/TextHelpers.h"

namespace RuzaduVaved::Framework::Common {

namespace {
// A 32-bit integer with white space around it, a sign and group separators allowed; 0 otherwise.
int ReadPiece(std::string_view text) {
  std::string_view s = TextHelpers::Trim(text);
  bool negative = false;
  if (!s.empty() && (s.front() == '+' || s.front() == '-')) {
    negative = s.front() == '-';
    s.remove_prefix(1);
  }
  // A digit must follow the sign, so "-" and ",5" give 0, while "1,000" passes and gives 1000.
  if (s.empty() || s.front() < '0' || s.front() > '9') return 0;
  long long magnitude = 0;
  for (char c : s) {
    if (c == ',') continue;
    if (c < '0' || c > '9') return 0;
    magnitude = magnitude * 10 + (c - '0');
    // The bound is 2147483648, one above the largest int, so that the smallest int can still be
    // read once the sign is applied. Testing after each digit also keeps `magnitude` from
    // overflowing.
    if (magnitude > static_cast<long long>(std::numeric_limits<int>::max()) + 1) return 0;
  }
  long long value = negative ? -magnitude : magnitude;
  if (value > std::numeric_limits<int>::max()) return 0;
  return static_cast<int>(value);
}
}  // namespace

std::vector<int> ZorvikVersionUtils::VersionStringToInts(std::string_view version) {
  std::string text(version);
  // Searching from the start again also catches a marker that an erase has just joined together; 9
  // is the length of "_internal".
  for (auto at = text.find("_internal"); at != std::string::npos; at = text.find("_internal")) text.erase(at, 9);
  std::vector<int> pieces;
  std::string_view rest(text);
  // Runs at least once, so the list is never empty. A trailing dot leaves an empty last piece:
  // "1." gives 1 and 0.
  while (true) {
    auto dot = rest.find('.');
    pieces.push_back(ReadPiece(rest.substr(0, dot)));
    if (dot == std::string_view::npos) break;
    rest.remove_prefix(dot + 1);
  }
  return pieces;
}

int ZorvikVersionUtils::VersionPiece(const std::vector<int>& pieces, int index) {
  return index >= 0 && static_cast<std::size_t>(index) < pieces.size() ? pieces[static_cast<std::size_t>(index)] : 0;
}

int ZorvikVersionUtils::CompareVersions(const std::optional<std::string>& a, const std::optional<std::string>& b) {
  if (!a || !b || a->empty() || b->empty()) return 0;
  auto pa = VersionStringToInts(*a);
  auto pb = VersionStringToInts(*b);
  int count = static_cast<int>(std::max(pa.size(), pb.size()));
  for (int i = 0; i < count; ++i) {
    int x = VersionPiece(pa, i);
    int y = VersionPiece(pb, i);
    if (x != y) return x < y ? -1 : 1;
  }
  return 0;
}

}  // namespace RuzaduVaved::Framework::Common
