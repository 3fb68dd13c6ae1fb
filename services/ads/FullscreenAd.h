#pragma once

#include <string>
#include <string_view>

#include "engine/core/Event.h"
#include "framework/services/ExtraParams.h"
#include "services/ads/AdCompletionList.h"

namespace RuzaduVaved::Framework::Analytics {
class IZorvikAnalytics;
}

namespace RuzaduVaved::Framework::Ads {

// What the interstitial and the portfolio ad share: one ad unit whose ad is loaded, shown under a
// placement and ended, running the completion list once with true (whether or not it was really
// seen) and, with auto-fetch, loading the next one. A mediation adapter derives from the two kinds
// and calls the On...Callback operations when its SDK reports.
class FullscreenAd {
 public:
  virtual ~FullscreenAd() = default;
  FullscreenAd(const FullscreenAd&) = delete;
  FullscreenAd& operator=(const FullscreenAd&) = delete;

  virtual std::string Mediation() const = 0;
  virtual void Fetch();
  // Remembers the placement (lower-cased, with the kind's suffix) and the extras.
  virtual void Show(std::string placement, Analytics::ExtraParams extras);
  virtual bool IsLoaded() { return isLoaded(); }
  virtual void RegisterEvents();
  virtual void UnregisterEvents();
  virtual void OnAdClickedCallback();

  void AutoFetch();
  void Complete();
  void Destroy();
  void OnAdLoadedCallback();
  void OnAdClosedCallback();
  void OnAdExpiredCallback();
  void OnAdFailedCallback();
  void OnShowCallback(const std::string& placement);
  void DebugLog(std::string_view message) const;

  bool isLoaded() const { return isLoaded_; }

  AdCompletionList OnComplete;
  engine::Event<> OnAdClicked;
  engine::Event<bool> OnAvailabilityChanged;  // raised at every change of isLoaded
  engine::Event<> OnAdFailed;

  std::string AdUnit;
  bool autoFetch;
  std::string Placement = "default";
  Analytics::ExtraParams extras;

 protected:
  struct Kind {
    std::string tag;      // the log tag and the head of the log frame
    std::string suffix;   // appended to a placement
    std::string created;  // the creation line, before the ad unit
  };

  FullscreenAd(Kind kind, Analytics::IZorvikAnalytics* analytics, std::string adUnit, bool autoFetch);
  // The creation line; the adapter's constructor writes it, since it names the adapter.
  void LogCreation() const;
  void SetLoaded(bool value);
  // Tells the analytics hub that a show of this kind began.
  virtual void ReportShow(const std::string& placement) = 0;

  Analytics::IZorvikAnalytics* analytics;

 private:
  Kind kind_;
  bool isLoaded_ = false;
};

}  // namespace RuzaduVaved::Framework::Ads
