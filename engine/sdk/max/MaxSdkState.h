/*
 * Holds the state of the simulated ad SDK, with calls for start-up, fullscreen ads and banners,
 * and controls that force or fire results by hand. Per-format data sits in arrays indexed through
 * MaxAdFormats::Index, while banners have a map of their own. The pointers from shown() and
 * banner() lead into this state, so they must not be kept past the ad's closing or the banner's
 * destruction.
 */
#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/platform/CallbackQueue.h"
#include "engine/sdk/common/SdkCallLog.h"
#include "engine/sdk/max/AdPresenter.h"
#include "engine/sdk/max/MaxNetworkSettings.h"
#include "engine/sdk/max/MaxSdkCallbacks.h"

namespace engine::max_detail {

// The state behind MaxSdk and MaxSdkSimulation, one per engine.
class MaxSdkState final : public EngineModule {
 public:
  explicit MaxSdkState(Engine& engine);
  static MaxSdkState& Get();

  SdkCallLog log{"max"};
  MaxSdkCallbacks callbacks;
  MaxNetworkSettings settings;

  void SetSdkKey(const std::string& key);
  void SetDoNotSell(bool doNotSell);
  void SetHasUserConsent(bool consent);
  bool hasUserConsent() const { return hasUserConsent_; }
  void InitializeSdk();
  bool initialized() const { return initialized_; }
  void ShowMediationDebugger();

  void Load(MaxAdFormat format, const std::string& unit);
  bool IsReady(MaxAdFormat format, const std::string& unit) const;
  void Show(MaxAdFormat format, const std::string& unit, const std::string& placement, const std::string& customData);

  void CreateBanner(const std::string& unit, MaxBannerPosition position);
  void ShowBanner(const std::string& unit);
  void HideBanner(const std::string& unit);
  void DestroyBanner(const std::string& unit);
  void SetBannerBackgroundColor(const std::string& unit, Color color);
  void StartBannerAutoRefresh(const std::string& unit);
  void StopBannerAutoRefresh(const std::string& unit);
  float AdaptiveBannerHeight(float width) const;
  float ScreenDensity() const;

  void SetPresenter(std::shared_ptr<AdPresenter> presenter);
  const MaxFullscreenAd* shown() const { return shown_.get(); }
  const MaxBannerView* banner(const std::string& unit) const;

  void SetSeed(std::uint64_t seed);
  // Results queue up per format: true, then false makes the next decided load fill and the one
  // after it fail. A unit that is already ready does not use one up.
  void ForceNextLoad(MaxAdFormat format, bool fill) { forced_[MaxAdFormats::Index(format)].push_back(fill); }
  void SetReady(MaxAdFormat format, const std::string& unit, bool ready);
  // While on, a new ad waits in Opening for FireByHand, and Tick leaves the shown ad alone.
  void SetManualShows(bool manual) { manual_ = manual; }
  enum class Fire { Displayed, Reward, Hidden, Clicked, Revenue };
  void FireByHand(Fire what, MaxAdFormat format, const std::string& unit, double revenue);

 private:
  // How a load will end, settled when it is requested; error counts only when fill is false.
  struct Outcome {
    bool fill = false;
    MaxErrorInfo error;
  };
  // loading and ready can both be true, when a unit that holds an ad is loaded again.
  struct FullscreenUnit {
    bool loading = false;
    bool ready = false;
    std::uint64_t generation = 0;
    MaxAdInfo info;
  };
  struct BannerUnit {
    MaxBannerView view;
    MaxAdInfo info;
    bool autoRefresh = true;
    bool loading = false;
    // The queued refresh, or 0 when none is waiting.
    CallbackQueue::Id refresh = 0;
    std::uint64_t generation = 0;
  };

  // Unscaled time, so the game's time scale does not stretch or freeze an ad.
  double now() const { return engine_.time().unscaledTime; }
  bool CheckUnit(const std::string& unit, const char* call) const;
  std::map<std::string, FullscreenUnit>& Units(MaxAdFormat format) { return units_[MaxAdFormats::Index(format)]; }
  MaxAdInfo NewInfo(MaxAdFormat format, const std::string& unit);
  // The shown ad's (or the loaded banner's) info when it is that unit's, else a fresh one.
  MaxAdInfo InfoFor(MaxAdFormat format, const std::string& unit);
  bool IsShown(MaxAdFormat format, const std::string& unit) const;
  Outcome Decide(MaxAdFormat format);
  double Draw(MaxAdFormat format);

  void Display(bool payRevenue);
  void Grant();
  void Close();
  void Tick();

  BannerUnit* FindBanner(const std::string& unit, const char* call);
  BannerUnit* FindBanner(const std::string& unit, std::uint64_t generation);
  void LoadBanner(BannerUnit& banner);
  void ScheduleRefresh(BannerUnit& banner);
  void Changed(const BannerUnit& banner);

  Engine& engine_;
  std::string sdkKey_;
  bool doNotSell_ = false;
  bool hasUserConsent_ = false;
  bool initializing_ = false;
  bool initialized_ = false;
  bool manual_ = false;
  // The random state of each format, advanced by Draw.
  std::array<std::uint64_t, 4> streams_{};
  std::array<std::deque<bool>, 4> forced_;
  std::array<std::map<std::string, FullscreenUnit>, 4> units_;
  std::map<std::string, BannerUnit> banners_;
  // Shared by all banners and never reset, so a unit created again gets a new number.
  std::uint64_t bannerGenerations_ = 0;
  std::uint64_t creatives_ = 0;
  std::unique_ptr<MaxFullscreenAd> shown_;
  // Goes up with every ad put into shown_, which lets callbacks recognise theirs.
  std::uint64_t showSerial_ = 0;
  std::shared_ptr<AdPresenter> presenter_;
};

}  // namespace engine::max_detail
