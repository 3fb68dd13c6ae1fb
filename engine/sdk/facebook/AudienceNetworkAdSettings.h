#pragma once

#include <string>
#include <vector>

namespace engine {

// The ad settings of the social network's ad SDK; recorded with the app-event SDK's calls.
class AudienceNetworkAdSettings {
 public:
  static void SetDataProcessingOptions(const std::vector<std::string>& options);
};

}  // namespace engine
