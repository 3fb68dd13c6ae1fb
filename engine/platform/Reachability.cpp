/*
 * Converts network reachability to and from text through one table, so both directions stay in
 * step.
 */
#include "engine/platform/Reachability.h"

#include <array>

namespace engine {

namespace {
struct Names {
  NetworkReachability value;
  std::string_view name;
  std::string_view word;
};
// NotReachable has to stay first, since Name falls back to row 0 for a value the table lacks.
constexpr std::array<Names, 3> kNames = {{
    {NetworkReachability::NotReachable, "NotReachable", "none"},
    {NetworkReachability::ReachableViaCarrierDataNetwork, "ReachableViaCarrierDataNetwork", "carrier"},
    {NetworkReachability::ReachableViaLocalAreaNetwork, "ReachableViaLocalAreaNetwork", "wifi"},
}};
}  // namespace

std::string_view Reachability::Name(NetworkReachability reachability) {
  for (const auto& n : kNames) {
    if (n.value == reachability) return n.name;
  }
  return kNames[0].name;
}

// Matching is exact and case-sensitive: "wifi" parses, "WiFi" gives nullopt.
std::optional<NetworkReachability> Reachability::Parse(std::string_view text) {
  for (const auto& n : kNames) {
    if (text == n.name || text == n.word) return n.value;
  }
  return std::nullopt;
}

}  // namespace engine
