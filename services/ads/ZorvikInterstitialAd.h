#pragma once

#include <string>

#include "engine/core/Event.h"
#include "services/ads/FullscreenAd.h"

namespace RuzaduVaved::Framework::Ads {

// The interstitial of one mediation: placements end in "_interstitial".
class ZorvikInterstitialAd : public FullscreenAd {
 public:
  static inline const std::string TAG = "InterstitialAd";

  // True when the ad is on screen, false when it closed (the adapter raises it).
  engine::Event<bool> OnInterstitialShown;

 protected:
  ZorvikInterstitialAd(Analytics::IZorvikAnalytics* analytics, std::string adUnit, bool autoFetch);
  void ReportShow(const std::string& placement) override;
};

}  // namespace RuzaduVaved::Framework::Ads
