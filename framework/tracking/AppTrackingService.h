#pragma once

#include <optional>
#include <tuple>

#include "engine/async/CompletionSource.h"
#include "engine/core/Event.h"
#include "framework/common/IAppTrackingService.h"
#include "framework/settings/ZorvikFrameworkSettings.h"
#include "framework/tracking/NativePopupConfig.h"

namespace RuzaduVaved::Framework::AppTracking {

// The framework's own tracking consent: asks the phone's tracking prompt once and remembers an
// answer other than NotDetermined in the preferences ("didShownAppTracking" 1 and the answer
// under "RuzaduVaved.Framework.AppTrackingResult"); after that it never asks again.
class AppTrackingService : public Common::IAppTrackingService {
 public:
  using Interfaces = std::tuple<Common::IAppTrackingService>;
  static constexpr const char* kDidShowKey = "didShownAppTracking";
  static constexpr const char* kResultKey = "RuzaduVaved.Framework.AppTrackingResult";

  AppTrackingService() = default;
  AppTrackingService(const AppTrackingService&) = delete;
  AppTrackingService& operator=(const AppTrackingService&) = delete;
  // A prompt still waiting ends its waiting tasks as canceled.
  ~AppTrackingService() override;

  void Construct(Settings::ZorvikFrameworkSettings* settings) { this->settings = settings; }

  int DidShowAppTracking() const override { return didShowAppTracking; }
  // The stored answer (NotDetermined when none, or when the stored number is no answer).
  Common::AppTrackingResult trackingResult() const override;
  engine::Task<Common::AppTrackingResult> Init() override;
  // Asks the player.
  engine::Task<Common::AppTrackingResult> Show();

  const NativePopupConfig& PopupConfig() const { return popupConfig; }

 private:
  void OnAnswer(Common::AppTrackingResult result);

  Settings::ZorvikFrameworkSettings* settings = nullptr;
  int didShowAppTracking = 0;
  std::optional<engine::CompletionSource<Common::AppTrackingResult>> pending;
  NativePopupConfig popupConfig;
  engine::ScopedSubscription answer;
};

}  // namespace RuzaduVaved::Framework::AppTracking
