/*
 * Records the data processing options in the same call log that Facebook's own calls go to, under
 * an "AudienceNetwork." name.
 */
#include "engine/sdk/facebook/AudienceNetworkAdSettings.h"

#include "engine/sdk/facebook/FacebookState.h"

namespace engine {

void AudienceNetworkAdSettings::SetDataProcessingOptions(const std::vector<std::string>& options) {
  facebook_detail::FacebookState::Get().log.Record("AudienceNetwork.SetDataProcessingOptions", {{"options", options}});
}

}  // namespace engine
