#pragma once

#include "engine/async/Task.h"
#include "framework/common/AppTrackingResult.h"

namespace RuzaduVaved::Framework::Common {

// Whether the player allowed tracking.
class IAppTrackingService {
 public:
  virtual ~IAppTrackingService() = default;
  virtual int DidShowAppTracking() const = 0;
  virtual AppTrackingResult trackingResult() const = 0;
  // The stored answer, or the player's answer to a prompt.
  virtual engine::Task<AppTrackingResult> Init() = 0;
};

}  // namespace RuzaduVaved::Framework::Common
