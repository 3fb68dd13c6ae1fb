/*
 * Connects the ad layer to the container in two stages. InstallBindings resolves the settings and
 * analytics, copies the ad choices from them and looks up a binder by module word; the binder then
 * registers factories for the four ads and the handler that joins them. The factories resolve
 * their remaining dependencies from the container when they run.
 */
#include "services/ads/installers/AdServiceInstaller.h"

#include <map>
#include <memory>

#include "engine/di/DiContainer.h"
#include "engine/di/DiException.h"
#include "framework/common/ExpBackoff.h"
#include "framework/common/ZorvikLog.h"
#include "framework/rating/RatingService.h"
#include "framework/services/IZorvikAnalytics.h"
#include "framework/settings/ZorvikFrameworkSettings.h"
#include "services/ads/max/MaxSdkBanner.h"
#include "services/ads/max/MaxSdkHandler.h"
#include "services/ads/max/MaxSdkInterstitial.h"
#include "services/ads/max/MaxSdkPortfolio.h"
#include "services/ads/max/MaxSdkRewarded.h"

namespace RuzaduVaved::Framework::Ads::Installers {

namespace {

// A unit without a value for this platform becomes an empty string instead of stopping the
// installation.
std::string UnitOf(const ZorvikPlatformSpecificString& unit) { return unit.Value().value_or(""); }

void BindMax(engine::DiContainer& container, const AdServiceInstaller::Choice& choice) {
  using namespace MaxSdkMediation;
  // The values are copied into locals for the factories to capture, because the Choice passed in
  // is a temporary that ends with the call. The two pointers are captured bare, so their objects
  // must outlive the factories.
  Analytics::IZorvikAnalytics* analytics = choice.analytics;
  FrameworkSettings* settings = choice.settings;
  std::string banner = UnitOf(choice.adUnitDetails.BannerAdUnit);
  std::string interstitial = UnitOf(choice.adUnitDetails.InterstitialAdUnit);
  std::string rewarded = UnitOf(choice.adUnitDetails.RewardedVideoAdUnit);
  std::string portfolio = UnitOf(choice.adUnitDetails.PortfolioAdUnit);
  bool autoShow = choice.autoShowBanner;

  container.Bind<BannerAd>()
      .To<MaxSdkBanner>()
      .FromFactory([analytics, banner, autoShow] { return std::make_shared<MaxSdkBanner>(analytics, banner, autoShow); })
      .AsSingle();
  container.Bind<ZorvikInterstitialAd>()
      .To<MaxSdkInterstitial>()
      .FromFactory([analytics, interstitial](engine::DiContainer& c) {
        // The true turns auto-fetch on, and the retry timer comes from the container when the ad
        // is built.
        return std::make_shared<MaxSdkInterstitial>(analytics, interstitial, true, c.Resolve<Common::ExpBackoff>());
      })
      .AsSingle();
  // Both of the rewarded object's texts get the ad unit id.
  container.Bind<RewardedVideoAd>()
      .To<MaxSdkRewarded>()
      .FromFactory([analytics, rewarded](engine::DiContainer& c) {
        return std::make_shared<MaxSdkRewarded>(analytics, rewarded, rewarded, true, c.Resolve<Common::ExpBackoff>());
      })
      .AsSingle();
  container.Bind<ZorvikPortfolioAd>()
      .To<MaxSdkPortfolio>()
      .FromFactory([analytics, portfolio] { return std::make_shared<MaxSdkPortfolio>(analytics, portfolio, true); })
      .AsSingle();
  container.BindInterfacesTo<MaxSdkHandler>()
      .FromFactory([settings, analytics](engine::DiContainer& c) {
        // TryResolve lets the handler be built without a rating service. The other dependencies
        // use Resolve, including the AdUnitDetails that InstallBindings binds.
        return std::make_shared<MaxSdkHandler>(settings, analytics, c.TryResolve<Rating::RatingService>(),
                                               *c.Resolve<AdUnitDetails>(), c.Resolve<BannerAd>(),
                                               c.Resolve<ZorvikInterstitialAd>(), c.Resolve<RewardedVideoAd>(),
                                               c.Resolve<ZorvikPortfolioAd>());
      })
      .AsSingle();
}

const std::map<std::string, AdServiceInstaller::Binder>& Mediations() {
  // Another mediation needs its own entry here, and SetMediationDetails must set the same word.
  // The map is built on first use, so it does not depend on the order of static initialisation.
  static const std::map<std::string, AdServiceInstaller::Binder> mediations = {{"Max", &BindMax}};
  return mediations;
}

}  // namespace

AdServiceInstaller::Binder AdServiceInstaller::FindMediation(const std::string& word) {
  // The match is exact and case-sensitive: "Max" finds BindMax, "max" gives null.
  auto it = Mediations().find(word);
  return it == Mediations().end() ? nullptr : it->second;
}

void AdServiceInstaller::InstallBindings(engine::DiContainer& container) {
  // Both pointers must be set before SetMediationDetails, which uses them without a null test.
  settings = container.Resolve<FrameworkSettings>();
  analytics = container.Resolve<Analytics::IZorvikAnalytics>();
  SetMediationDetails();
  Binder bind = FindMediation(moduleWord);
  // Thrown before this installer binds anything, so an unknown word leaves none of its bindings
  // behind.
  if (!bind) throw engine::DiException("No ad mediation is registered for the module '" + moduleWord + "'");
  // The container gets its own copy, so changing the adUnitDetails member afterwards does not
  // reach the handler.
  container.Bind<AdUnitDetails>().FromInstance(std::make_shared<AdUnitDetails>(adUnitDetails));
  bind(container, Choice{settings, analytics, adUnitDetails, autoShowBanner});
}

void AdServiceInstaller::SetMediationDetails() { SetMaxMediation(); }

void AdServiceInstaller::SetMaxMediation() {
  mediationNamespace = "RuzaduVaved.Framework.Ads.MaxSdkMediation";
  moduleWord = "Max";
  // Unit ids and the auto-show choice are copied once at installation; later changes to the
  // settings do not alter the bindings.
  adUnitDetails = settings->MaxSdkAdUnits();
  autoShowBanner = settings->MaxAutoShowBanner();
  Common::ZorvikLog::Log(TAG, "Mediation Type: " + moduleWord);
  analytics->SetUserProperty("mediation_type", Analytics::ParamValue(moduleWord), false);
}

}  // namespace RuzaduVaved::Framework::Ads::Installers
