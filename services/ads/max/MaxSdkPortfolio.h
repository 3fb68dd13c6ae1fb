#pragma once

#include <string>

#include "services/ads/ZorvikPortfolioAd.h"

namespace RuzaduVaved::Framework::Ads::MaxSdkMediation {

// MAX serves no portfolio ads: this one never loads, so every portfolio request is refused.
class MaxSdkPortfolio : public ZorvikPortfolioAd {
 public:
  MaxSdkPortfolio(Analytics::IZorvikAnalytics* analytics, std::string adUnit, bool autoFetch);

  std::string Mediation() const override { return "MaxSdk"; }
  void Show(std::string placement, Analytics::ExtraParams extras) override;
};

}  // namespace RuzaduVaved::Framework::Ads::MaxSdkMediation
