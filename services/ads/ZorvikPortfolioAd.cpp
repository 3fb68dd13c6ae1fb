/*
 * Supplies the portfolio variant of FullscreenAd: "Shop" is kept as "shop_portfolio", and a show
 * is reported to analytics only when a hub was given.
 */
#include "services/ads/ZorvikPortfolioAd.h"

#include <utility>

#include "framework/services/IZorvikAnalytics.h"

namespace RuzaduVaved::Framework::Ads {

ZorvikPortfolioAd::ZorvikPortfolioAd(Analytics::IZorvikAnalytics* analytics, std::string adUnit, bool autoFetch)
    : FullscreenAd({TAG, "_portfolio", "Creating a portfolio for ad unit "}, analytics, std::move(adUnit), autoFetch) {}

void ZorvikPortfolioAd::ReportShow(const std::string& placement) {
  if (analytics) analytics->OnPortfolioShown(placement);
}

}  // namespace RuzaduVaved::Framework::Ads
