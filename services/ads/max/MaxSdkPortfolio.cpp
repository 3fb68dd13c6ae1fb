/*
 * Logs the creation of the portfolio ad and hands a show request to the base class. No SDK call is
 * made here; Show adds just a debug line.
 */
#include "services/ads/max/MaxSdkPortfolio.h"

#include <utility>

namespace RuzaduVaved::Framework::Ads::MaxSdkMediation {

MaxSdkPortfolio::MaxSdkPortfolio(Analytics::IZorvikAnalytics* analytics, std::string adUnit, bool autoFetch)
    : ZorvikPortfolioAd(analytics, std::move(adUnit), autoFetch) {
  LogCreation();
}

void MaxSdkPortfolio::Show(std::string placement, Analytics::ExtraParams extras) {
  ZorvikPortfolioAd::Show(std::move(placement), std::move(extras));
  DebugLog("The portfolio shows not implemented yet for " + Mediation() + "!");
}

}  // namespace RuzaduVaved::Framework::Ads::MaxSdkMediation
