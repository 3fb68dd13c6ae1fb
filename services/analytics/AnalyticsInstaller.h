#pragma once

#include "framework/services/IAnalyticsInstaller.h"

namespace RuzaduVaved::Framework::Analytics {

// Binds the day-index tracker, the SDK sinks and the analytics hub as single instances; the hub
// also as the container's per-frame tick. Needs the back-end installer's services bound first.
class AnalyticsInstaller : public IAnalyticsInstaller {
 public:
  void InstallBindings(engine::DiContainer& container) override;
};

}  // namespace RuzaduVaved::Framework::Analytics
