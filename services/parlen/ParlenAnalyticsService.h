#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>

#include "engine/backend/Analytics.h"
#include "engine/di/IDisposable.h"
#include "framework/services/ExtraParams.h"
#include "framework/services/IParlenAnalyticsService.h"

namespace RuzaduVaved::Framework::Settings {
class ZorvikFrameworkSettings;
}

namespace RuzaduVaved::Framework::Backend {

class ParlenSessionService;

// The analytics hub's back-end sink: sends events over the session with the player's user
// properties as extra "up." parameters, and keeps those properties as the session's profile
// fields, cached in the preferences for the next run.
class ParlenAnalyticsService : public IParlenAnalyticsService, public engine::IDisposable {
 public:
  using Interfaces = std::tuple<IParlenAnalyticsService, engine::IDisposable>;
  using ConstructorArgs = std::tuple<ParlenSessionService*, Settings::ZorvikFrameworkSettings*>;
  using ExtraParams = Analytics::ExtraParams;
  using ParamValue = Analytics::ParamValue;

  static inline const std::string TAG = "ParlenAnalytics";
  static constexpr const char* kProfileFieldsKey = "Parlen.Profile.Fields.Save";
  // Device identifiers that never travel with events.
  static constexpr std::array<std::string_view, 3> ParametersBlackList = {"idfa", "idfv", "adjust_device_id"};

  ParlenAnalyticsService(ParlenSessionService* sessionService, Settings::ZorvikFrameworkSettings* settings);
  ~ParlenAnalyticsService() override;

  // Throws (after logging) when the analytics cannot be made on the session.
  void Init() override;
  bool IsActive() const { return analytics != nullptr; }

  // Writes the user properties into `parameter` itself (other sinks' queued events share it),
  // then sends it. Nothing before Init.
  void TrackEvent(const std::string& eventName, ExtraParams& parameter);
  void TrackEvent(const std::string& eventName);
  void SetUserProperty(const std::string& property, const ParamValue& value) { SetProfileField(property, value); }
  void SetUserProperties(const ExtraParams& param) { SetProfileFields(param); }
  void SetProfileField(const std::string& property, const ParamValue& value);
  // Replaces the properties that travel with events.
  void SetProfileFields(const ExtraParams& param);
  void LogPostInstallEvent(const std::string& eventName);
  void Dispose() override;

  const ExtraParams& UserProperties() const { return userProperties; }

 private:
  void StoreProfileFields();

  ParlenSessionService* sessionService;
  Settings::ZorvikFrameworkSettings* settings;
  std::unique_ptr<::Parlen::Analytics> analytics;
  ExtraParams userProperties = ExtraParams::object();
};

}  // namespace RuzaduVaved::Framework::Backend
