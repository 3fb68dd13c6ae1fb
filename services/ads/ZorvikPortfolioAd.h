#pragma once

#include <string>

#include "engine/core/Event.h"
#include "services/ads/FullscreenAd.h"

namespace RuzaduVaved::Framework::Ads {

// The portfolio ad of one mediation: placements end in "_portfolio".
class ZorvikPortfolioAd : public FullscreenAd {
 public:
  static inline const std::string TAG = "PortfolioAd";

  engine::Event<bool> OnPortfolioShown;

 protected:
  ZorvikPortfolioAd(Analytics::IZorvikAnalytics* analytics, std::string adUnit, bool autoFetch);
  void ReportShow(const std::string& placement) override;
};

}  // namespace RuzaduVaved::Framework::Ads
