/*
 * Supplies what makes a FullscreenAd an interstitial, its log texts, placement suffix and
 * analytics call: "Shop" is kept as "shop_interstitial", and a null analytics pointer skips the
 * report.
 */
#include "services/ads/ZorvikInterstitialAd.h"

#include <utility>

#include "framework/services/IZorvikAnalytics.h"

namespace RuzaduVaved::Framework::Ads {

ZorvikInterstitialAd::ZorvikInterstitialAd(Analytics::IZorvikAnalytics* analytics, std::string adUnit, bool autoFetch)
    : FullscreenAd({TAG, "_interstitial", "Creating an interstitial for ad unit "}, analytics, std::move(adUnit),
                   autoFetch) {}

void ZorvikInterstitialAd::ReportShow(const std::string& placement) {
  if (analytics) analytics->OnInterstitialShown(placement);
}

}  // namespace RuzaduVaved::Framework::Ads
