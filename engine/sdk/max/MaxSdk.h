#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/sdk/common/SdkCallLog.h"
#include "engine/sdk/max/AdPresenter.h"
#include "engine/sdk/max/MaxBannerView.h"
#include "engine/sdk/max/MaxFullscreenAd.h"
#include "engine/sdk/max/MaxSdkCallbacks.h"

namespace engine {

// The ad mediation SDK, over a simulated ad network (MaxSdkSimulation sets it up). Every
// answer comes as a callback from the frame loop, never inside the call that asked:
// - InitializeSdk: OnSdkInitializedEvent exactly once, after the start-up latency;
// - a load: loaded or load failed after the format's latency (no network: load failed);
// - a show of a ready interstitial or rewarded ad: displayed and revenue paid on the next
//   frame, then, when the ad's countdown has ended, the reward (rewarded ads), then hidden once
//   the presenter closes it; a show of an ad that is not ready, or while another shows, gets
//   display failed on the next frame. Displayed always comes before hidden, a reward before
//   hidden;
// - a banner loads on creation and, while auto-refresh runs, again every refresh interval,
//   reporting loaded (or load failed) each time, and revenue paid for each load while shown.
// Every call that sends something is recorded in order (Calls()) and appended to
// analytics/max.jsonl in the data folder; the queries (IsInitialized, Is...Ready, the sizes)
// are not. Per-engine state. Main thread only.
class MaxSdk {
 public:
  static MaxSdkCallbacks& Callbacks();

  static void SetSdkKey(const std::string& sdkKey);
  static void SetDoNotSell(bool doNotSell);
  static void SetHasUserConsent(bool hasUserConsent);
  static bool HasUserConsent();
  // Starts the SDK; needs the SDK key. Later calls do nothing (the start is reported once).
  static void InitializeSdk();
  static bool IsInitialized();
  static void ShowMediationDebugger();

  static void CreateBanner(const std::string& adUnitIdentifier, MaxBannerPosition position);
  static void ShowBanner(const std::string& adUnitIdentifier);
  static void HideBanner(const std::string& adUnitIdentifier);
  static void DestroyBanner(const std::string& adUnitIdentifier);
  static void SetBannerBackgroundColor(const std::string& adUnitIdentifier, Color color);
  static void StartBannerAutoRefresh(const std::string& adUnitIdentifier);
  static void StopBannerAutoRefresh(const std::string& adUnitIdentifier);
  // The adaptive banner's height in density-independent points for a width in points (a
  // negative width: the screen's full width): 50 for a phone, up to 90 on a wide screen.
  static float GetAdaptiveBannerHeight(float width = -1.0f);
  // Pixels per density-independent point (the screen's dpi / 160).
  static float GetScreenDensity();

  static void LoadInterstitial(const std::string& adUnitIdentifier);
  static bool IsInterstitialReady(const std::string& adUnitIdentifier);
  static void ShowInterstitial(const std::string& adUnitIdentifier, const std::string& placement = {},
                               const std::string& customData = {});

  static void LoadRewardedAd(const std::string& adUnitIdentifier);
  static bool IsRewardedAdReady(const std::string& adUnitIdentifier);
  static void ShowRewardedAd(const std::string& adUnitIdentifier, const std::string& placement = {},
                             const std::string& customData = {});

  // Who draws the ads; a HeadlessAdPresenter unless the windowed program sets its own. Null
  // puts the headless one back.
  static void SetPresenter(std::shared_ptr<AdPresenter> presenter);
  // The full-screen ad between its show and its close, or null.
  static const MaxFullscreenAd* ShownAd();
  // The banner of an ad unit, or null when there is none.
  static const MaxBannerView* Banner(const std::string& adUnitIdentifier);

  static const std::vector<SdkCall>& Calls();
};

}  // namespace engine
