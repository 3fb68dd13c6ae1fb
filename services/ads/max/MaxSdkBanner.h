#pragma once

#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/sdk/max/MaxAdInfo.h"
#include "engine/sdk/max/MaxErrorInfo.h"
#include "services/ads/BannerAd.h"

namespace RuzaduVaved::Framework::Ads::MaxSdkMediation {

// The MAX banner at the bottom centre. Its background is white only while a loaded banner is
// meant to be visible; every load while visible (each automatic refresh) is one banner show.
class MaxSdkBanner : public BannerAd {
 public:
  MaxSdkBanner(Analytics::IZorvikAnalytics* analytics, std::string adUnit, bool autoShow);

  std::string Mediation() const override { return "MaxSdk"; }
  void InitializeAd() override;
  void Show() override;
  void Hide() override;
  void StopAutoRefresh() override;
  void StartAutoRefresh() override;
  void Destroy() override;
  void RegisterEvents() override;
  void UnregisterEvents() override;

  void OnBannerLoaded(const std::string& adUnitId, const engine::MaxAdInfo& adInfo);
  void OnBannerLoadFailed(const std::string& adUnitId, const engine::MaxErrorInfo& error);
  void OnBannerAdClicked(const std::string& adUnitId, const engine::MaxAdInfo& adInfo);

 private:
  std::vector<engine::ScopedSubscription> sdkEvents;
};

}  // namespace RuzaduVaved::Framework::Ads::MaxSdkMediation
