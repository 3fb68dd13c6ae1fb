#pragma once

#include <optional>
#include <string_view>

#include "engine/core/Application.h"

namespace engine {

// Names of the network reachability that Application::internetReachability() reports.
class Reachability {
 public:
  // "NotReachable", "ReachableViaCarrierDataNetwork", "ReachableViaLocalAreaNetwork".
  static std::string_view Name(NetworkReachability reachability);
  // Those names, or the short words "none", "carrier" and "wifi".
  static std::optional<NetworkReachability> Parse(std::string_view text);
};

}  // namespace engine
