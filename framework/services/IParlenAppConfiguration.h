#pragma once

#include <string>
#include <vector>

#include "engine/async/Task.h"
#include "engine/core/Event.h"

namespace RuzaduVaved::Framework::Backend {

// The remote configuration as the start-up runs it (step "parlen_appconfiguration").
class IParlenAppConfiguration {
 public:
  virtual ~IParlenAppConfiguration() = default;

  // The ids of the fetched configuration's rules, each of the form key.variant.
  engine::Event<const std::vector<std::string>&> OnRulesFetched;

  // Fetches the configuration and writes its values into the framework settings; a failed fetch
  // applies the cached configuration and still completes normally.
  virtual engine::Task<> Init() = 0;
};

}  // namespace RuzaduVaved::Framework::Backend
