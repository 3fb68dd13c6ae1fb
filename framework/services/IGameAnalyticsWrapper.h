#pragma once

namespace RuzaduVaved::Framework::Settings {
class ZorvikFrameworkSettings;
}

namespace RuzaduVaved::Framework::Analytics {

// What the start-up asks of the GameAnalytics wrapper, before its first step.
class IGameAnalyticsWrapper {
 public:
  virtual ~IGameAnalyticsWrapper() = default;
  // Registers the trimmed keys of the settings and the build number with the SDK.
  virtual void PrepareGameAnalytics(const Framework::Settings::ZorvikFrameworkSettings& settings) = 0;
};

}  // namespace RuzaduVaved::Framework::Analytics
