/*
 * Forwards the static SDK interface to the current MaxSdkState, which holds the callbacks, the
 * call log and the ads, so nothing is stored here. Interstitial and rewarded calls share the
 * state's Load, IsReady and Show, told apart by the format each wrapper passes. A typical path
 * sets the key, initialises, loads an ad unit, asks whether it is ready and shows it, with the
 * answers arriving through Callbacks().
 */
#include "engine/sdk/max/MaxSdk.h"

#include "engine/sdk/max/MaxSdkState.h"

namespace engine {

namespace {
// Looked up at every call rather than kept in a static reference, because the state belongs to an
// engine and a kept reference could outlive it.
max_detail::MaxSdkState& S() { return max_detail::MaxSdkState::Get(); }
}  // namespace

// Returns the state's own object by mutable reference, so handlers subscribed through it are on
// the events of the current engine.
MaxSdkCallbacks& MaxSdk::Callbacks() { return S().callbacks; }

void MaxSdk::SetSdkKey(const std::string& sdkKey) { S().SetSdkKey(sdkKey); }
void MaxSdk::SetDoNotSell(bool doNotSell) { S().SetDoNotSell(doNotSell); }
void MaxSdk::SetHasUserConsent(bool hasUserConsent) { S().SetHasUserConsent(hasUserConsent); }
bool MaxSdk::HasUserConsent() { return S().hasUserConsent(); }
void MaxSdk::InitializeSdk() { S().InitializeSdk(); }
bool MaxSdk::IsInitialized() { return S().initialized(); }
void MaxSdk::ShowMediationDebugger() { S().ShowMediationDebugger(); }

void MaxSdk::CreateBanner(const std::string& adUnitIdentifier, MaxBannerPosition position) {
  S().CreateBanner(adUnitIdentifier, position);
}
void MaxSdk::ShowBanner(const std::string& adUnitIdentifier) { S().ShowBanner(adUnitIdentifier); }
void MaxSdk::HideBanner(const std::string& adUnitIdentifier) { S().HideBanner(adUnitIdentifier); }
void MaxSdk::DestroyBanner(const std::string& adUnitIdentifier) { S().DestroyBanner(adUnitIdentifier); }
void MaxSdk::SetBannerBackgroundColor(const std::string& adUnitIdentifier, Color color) {
  S().SetBannerBackgroundColor(adUnitIdentifier, color);
}
void MaxSdk::StartBannerAutoRefresh(const std::string& adUnitIdentifier) {
  S().StartBannerAutoRefresh(adUnitIdentifier);
}
void MaxSdk::StopBannerAutoRefresh(const std::string& adUnitIdentifier) { S().StopBannerAutoRefresh(adUnitIdentifier); }
// A negative width, the default, is passed on as it is; it stands for the full screen width and is
// not an error here.
float MaxSdk::GetAdaptiveBannerHeight(float width) { return S().AdaptiveBannerHeight(width); }
float MaxSdk::GetScreenDensity() { return S().ScreenDensity(); }

void MaxSdk::LoadInterstitial(const std::string& adUnitIdentifier) {
  // The format must agree with the one used in IsInterstitialReady and ShowInterstitial, as it
  // goes with the ad unit id in each of these calls.
  S().Load(MaxAdFormat::Interstitial, adUnitIdentifier);
}
bool MaxSdk::IsInterstitialReady(const std::string& adUnitIdentifier) {
  return S().IsReady(MaxAdFormat::Interstitial, adUnitIdentifier);
}
void MaxSdk::ShowInterstitial(const std::string& adUnitIdentifier, const std::string& placement,
                              const std::string& customData) {
  // An omitted placement or custom data arrives as an empty string, the declared default.
  S().Show(MaxAdFormat::Interstitial, adUnitIdentifier, placement, customData);
}

void MaxSdk::LoadRewardedAd(const std::string& adUnitIdentifier) { S().Load(MaxAdFormat::Rewarded, adUnitIdentifier); }
bool MaxSdk::IsRewardedAdReady(const std::string& adUnitIdentifier) {
  return S().IsReady(MaxAdFormat::Rewarded, adUnitIdentifier);
}
void MaxSdk::ShowRewardedAd(const std::string& adUnitIdentifier, const std::string& placement,
                            const std::string& customData) {
  S().Show(MaxAdFormat::Rewarded, adUnitIdentifier, placement, customData);
}

// The pointer was taken by value, so moving it hands this share of the ownership to the state
// without another reference count change.
void MaxSdk::SetPresenter(std::shared_ptr<AdPresenter> presenter) { S().SetPresenter(std::move(presenter)); }
// Null when no ad is up, so check before use; the pointer is const, which keeps callers from using
// Close() or Click() through it.
const MaxFullscreenAd* MaxSdk::ShownAd() { return S().shown(); }
const MaxBannerView* MaxSdk::Banner(const std::string& adUnitIdentifier) { return S().banner(adUnitIdentifier); }

const std::vector<SdkCall>& MaxSdk::Calls() { return S().log.calls(); }

}  // namespace engine
