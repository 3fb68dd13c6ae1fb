#pragma once

#include <string>
#include <string_view>

#include "engine/core/Event.h"

namespace RuzaduVaved::Framework::Analytics {
class IZorvikAnalytics;
}

namespace RuzaduVaved::Framework::Ads {

// The banner of one mediation: its ad unit, whether it is meant to be visible and whether the
// SDK holds an ad, and the reports of loads, clicks and failures. A mediation adapter derives
// from it and adds the SDK's calls, calling the On...Callback operations when the SDK reports.
class BannerAd {
 public:
  static inline const std::string TAG = "BannerAd";

  // The auto-show flag is the installer's choice; the service decides when to show.
  BannerAd(Analytics::IZorvikAnalytics* analytics, std::string adUnit, bool autoShow);
  virtual ~BannerAd() = default;
  BannerAd(const BannerAd&) = delete;
  BannerAd& operator=(const BannerAd&) = delete;

  virtual std::string Mediation() const = 0;
  virtual void InitializeAd() {}
  virtual void Show();
  virtual void Hide();
  virtual void StopAutoRefresh();
  virtual void StartAutoRefresh();
  virtual void Destroy();
  virtual void RegisterEvents();
  virtual void UnregisterEvents();
  virtual void OnAdClickedCallback();

  void OnAdFailedCallback(const std::string& error);
  void OnAdLoadedCallback(float height);
  void DebugLog(std::string_view message) const;

  engine::Event<float> OnAdShown;  // a banner loaded, with its height in pixels
  engine::Event<> OnAdClicked;
  engine::Event<> OnAdFailed;

  std::string AdUnit;
  bool IsShowing = false;
  bool IsLoaded = false;
  std::string Placement = "default_banner";

 protected:
  Analytics::IZorvikAnalytics* analytics;
};

}  // namespace RuzaduVaved::Framework::Ads
