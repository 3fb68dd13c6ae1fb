/*
 * Simulates an ad SDK inside the engine: load outcomes are decided from the settings when
 * requested, and results reach the game later as events raised from CallbackQueue. Interstitial
 * and rewarded ads go from Load through a ready unit to Show, which moves the ad into shown_, the
 * single fullscreen slot; Tick then drives it through reward, clicks and closing. Banners live in
 * their own map and reload in a cycle of LoadBanner and ScheduleRefresh. Loads requested before
 * InitializeSdk has finished fail. Event handlers may call back in, so loading, showing and
 * closing update their state before raising events, and posted callbacks recheck theirs when they
 * run.
 */
#include "engine/sdk/max/MaxSdkState.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/sdk/max/HeadlessAdPresenter.h"

namespace engine::max_detail {

namespace {

// CreateBanner indexes this by the numeric value of MaxBannerPosition, so the order must match the
// enum's.
constexpr std::array<const char*, 9> kPositionNames = {"TopLeft",    "TopCenter",    "TopRight",
                                                       "Centered",   "CenterLeft",   "CenterRight",
                                                       "BottomLeft", "BottomCenter", "BottomRight"};

// A format other than Rewarded is logged under the interstitial name, here and in ShowCall.
const char* LoadCall(MaxAdFormat f) { return f == MaxAdFormat::Rewarded ? "LoadRewardedAd" : "LoadInterstitial"; }
const char* ShowCall(MaxAdFormat f) { return f == MaxAdFormat::Rewarded ? "ShowRewardedAd" : "ShowInterstitial"; }

nlohmann::ordered_json Unit(const std::string& unit) { return {{"adUnitIdentifier", unit}}; }

// SplitMix64: small, fast and the same everywhere.
std::uint64_t NextBits(std::uint64_t& state) {
  // The stored state moves on by a fixed step while the mixing below works on a copy; it relies on
  // unsigned overflow wrapping.
  std::uint64_t z = (state += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

}  // namespace

MaxSdkState::MaxSdkState(Engine& engine) : engine_(engine), presenter_(std::make_shared<HeadlessAdPresenter>()) {
  // A fixed starting seed makes the fill draws repeat from run to run until SetSeed is given
  // another value.
  SetSeed(0);
  // Right after the callback queue, so an ad displayed this frame is already on screen.
  engine.AddHook(
      Phase::Input, [this] { Tick(); }, std::numeric_limits<int>::min() + 1);
}

MaxSdkState& MaxSdkState::Get() { return Engine::current().Module<MaxSdkState>(); }

// ---------------------------------------------------------------- start-up

void MaxSdkState::SetSdkKey(const std::string& key) {
  log.Record("SetSdkKey", {{"length", key.size()}});  // the key itself stays out of the record
  sdkKey_ = key;
}

void MaxSdkState::SetDoNotSell(bool doNotSell) {
  log.Record("SetDoNotSell", {{"doNotSell", doNotSell}});
  doNotSell_ = doNotSell;
}

void MaxSdkState::SetHasUserConsent(bool consent) {
  log.Record("SetHasUserConsent", {{"hasUserConsent", consent}});
  hasUserConsent_ = consent;
}

void MaxSdkState::InitializeSdk() {
  // Recorded ahead of the checks, so repeated and refused calls show up in the log too.
  log.Record("InitializeSdk", {{"doNotSell", doNotSell_}, {"hasUserConsent", hasUserConsent_}});
  // initializing_ covers the wait between this call and the posted callback, when initialized_ is
  // still false.
  if (initialized_ || initializing_) {
    Log::Warning("MaxSdk: InitializeSdk called again; the SDK starts once");
    return;
  }
  if (sdkKey_.empty()) {
    Log::Error("MaxSdk: no SDK key set; the SDK does not start");
    return;
  }
  initializing_ = true;
  CallbackQueue::Post(settings.initLatency, [this] {
    // Both flags change before the event goes out, so a handler that loads an ad straight away
    // finds the SDK started.
    initializing_ = false;
    initialized_ = true;
    MaxSdkConfiguration config;
    config.isSuccessfullyInitialized = true;
    // The settings are read when the callback runs, so changes made during the start-up delay
    // still count; the delay itself was fixed at the call.
    config.consentDialogState = settings.consentDialogApplies ? MaxSdkConfiguration::ConsentDialogState::Applies
                                                              : MaxSdkConfiguration::ConsentDialogState::DoesNotApply;
    config.countryCode = settings.countryCode;
    callbacks.OnSdkInitializedEvent.Raise(config);
  });
}

void MaxSdkState::ShowMediationDebugger() {
  log.Record("ShowMediationDebugger");
  std::string text = std::string("MaxSdk mediation debugger: ") + (initialized_ ? "started" : "not started");
  for (MaxAdFormat f : {MaxAdFormat::Interstitial, MaxAdFormat::Rewarded}) {
    // Lists the units touched so far by Load, Show or SetReady; a unit that is ready and loading
    // again is reported as ready.
    for (const auto& [unit, u] : Units(f)) {
      text += std::string(", ") + std::string(MaxAdFormats::Label(f)) + " " + unit +
              (u.ready     ? " ready"
               : u.loading ? " loading"
                           : " empty");
    }
  }
  for (const auto& [unit, b] : banners_) text += ", BANNER " + unit + (b.view.loaded ? " loaded" : " empty");
  Log::Info(text);
}

// ---------------------------------------------------------------- network

void MaxSdkState::SetSeed(std::uint64_t seed) {
  // Every format gets its own stream, so loads of one format do not shift the draws of another.
  // Using i + 1 keeps the multiplier above zero, so stream 0 differs from the plain seed as well.
  for (std::size_t i = 0; i < streams_.size(); ++i) streams_[i] = seed ^ (0xD1B54A32D192ED03ull * (i + 1));
}

double MaxSdkState::Draw(MaxAdFormat format) {
  // Dropping 11 of the 64 bits leaves 53, as many as a double holds exactly, and scaling by 2^-53
  // gives a value from 0 up to but not including 1.
  return static_cast<double>(NextBits(streams_[MaxAdFormats::Index(format)]) >> 11) * 0x1.0p-53;
}

// Picks the result of one load. The order matters: an SDK that has not started fails without using
// up a forced result, and a forced result wins over both the network check and the fill rate, so a
// forced fill works offline.
MaxSdkState::Outcome MaxSdkState::Decide(MaxAdFormat format) {
  if (!initialized_) return {false, {MaxErrorCode::SdkNotInitialized, "SDK not initialized"}};
  auto& forced = forced_[MaxAdFormats::Index(format)];
  if (!forced.empty()) {
    bool fill = forced.front();
    forced.pop_front();
    return fill ? Outcome{true, {}} : Outcome{false, {MaxErrorCode::NoFill, "No fill"}};
  }
  if (Application::internetReachability() == NetworkReachability::NotReachable) {
    return {false, {MaxErrorCode::NoNetwork, "No network connection"}};
  }
  double rate = settings.format(format).fillRate;
  // Since a draw is below 1, a rate of 1 always fills and a rate of 0 never does; at 0.25, a draw
  // of 0.2 fills and 0.3 does not. NaN counts as 0. The draw is taken whatever the rate, so
  // changing a rate does not shift later draws.
  if (Draw(format) < (std::isnan(rate) ? 0.0 : rate)) return {true, {}};
  return {false, {MaxErrorCode::NoFill, "No fill"}};
}

// An empty id is only logged as an error; the callers then return without raising a failure event.
bool MaxSdkState::CheckUnit(const std::string& unit, const char* call) const {
  if (!unit.empty()) return true;
  Log::Error(std::string("MaxSdk: ") + call + " needs an ad unit id");
  return false;
}

MaxAdInfo MaxSdkState::NewInfo(MaxAdFormat format, const std::string& unit) {
  MaxAdInfo info;
  info.adUnitIdentifier = unit;
  info.adFormat = std::string(MaxAdFormats::Label(format));
  info.networkName = settings.networkName;
  info.networkPlacement = unit;
  // One counter serves all formats, so two infos built here never share an id: the first is
  // creative-1, the next creative-2.
  info.creativeIdentifier = "creative-" + std::to_string(++creatives_);
  info.revenue = settings.format(format).revenue;
  return info;
}

bool MaxSdkState::IsShown(MaxAdFormat format, const std::string& unit) const {
  // True from Show until Close, so also while the ad is still Opening; the format must match as
  // well as the id.
  return shown_ && shown_->format() == format && shown_->adUnitIdentifier() == unit;
}

// Not const because the fallback builds new info and so uses up a creative number.
MaxAdInfo MaxSdkState::InfoFor(MaxAdFormat format, const std::string& unit) {
  if (IsShown(format, unit)) return shown_->info();
  if (auto it = banners_.find(unit); format == MaxAdFormat::Banner && it != banners_.end() && it->second.view.loaded) {
    return it->second.info;
  }
  return NewInfo(format, unit);
}

// ---------------------------------------------------------------- interstitial and rewarded

void MaxSdkState::Load(MaxAdFormat format, const std::string& unit) {
  log.Record(LoadCall(format), Unit(unit));
  if (!CheckUnit(unit, LoadCall(format))) return;
  // Creates the unit on first use. References into a std::map survive later insertions, which
  // keeps this one valid.
  FullscreenUnit& u = Units(format)[unit];
  // One load at a time per unit: a repeated call is recorded but gets no event of its own.
  if (u.loading) return;
  // A unit that holds an ad answers with it again.
  Outcome outcome = u.ready ? Outcome{true, {}} : Decide(format);
  u.loading = true;
  // The outcome travels with the callback, so what happens to the network or the settings during
  // the delay no longer changes it.
  CallbackQueue::Post(settings.format(format).loadLatency, [this, format, unit, outcome, generation = ++u.generation] {
    auto it = Units(format).find(unit);
    if (it == Units(format).end() || it->second.generation != generation) return;
    FullscreenUnit& u = it->second;
    // Cleared before either event, so a handler may call Load again, for instance to retry after a
    // failure.
    u.loading = false;
    if (!outcome.fill) {
      callbacks.For(format).OnAdLoadFailedEvent.Raise(unit, outcome.error);
      return;
    }
    // A unit that already holds an ad keeps its info, so repeated loads report the same creative.
    if (!u.ready) {
      u.ready = true;
      u.info = NewInfo(format, unit);
    }
    // Copied because a handler may change the unit while the event is being raised.
    MaxAdInfo info = u.info;
    callbacks.For(format).OnAdLoadedEvent.Raise(unit, info);
  });
}

bool MaxSdkState::IsReady(MaxAdFormat format, const std::string& unit) const {
  const auto& units = units_[MaxAdFormats::Index(format)];
  auto it = units.find(unit);
  return it != units.end() && it->second.ready;
}

void MaxSdkState::SetReady(MaxAdFormat format, const std::string& unit, bool ready) {
  FullscreenUnit& u = Units(format)[unit];
  // New info is made only when an empty unit becomes ready; one that is ready already keeps its
  // creative. No event is raised either way.
  if (ready && !u.ready) u.info = NewInfo(format, unit);
  u.ready = ready;
}

// Takes the ad out of its unit and puts it in shown_. Failures are posted as events rather than
// raised inside the call, and they leave a ready unit ready.
void MaxSdkState::Show(MaxAdFormat format, const std::string& unit, const std::string& placement,
                       const std::string& customData) {
  log.Record(ShowCall(format), {{"adUnitIdentifier", unit}, {"placement", placement}, {"customData", customData}});
  if (!CheckUnit(unit, ShowCall(format))) return;
  FullscreenUnit& u = Units(format)[unit];
  // An empty unit still gets info, because the failure event needs something to carry.
  MaxAdInfo info = u.ready ? u.info : NewInfo(format, unit);
  info.placement = placement;
  std::optional<MaxErrorInfo> error;
  // Checked before readiness, so while an ad is up, an empty unit also reports that another ad is
  // showing.
  if (shown_) {
    error = MaxErrorInfo{MaxErrorCode::FullscreenAdAlreadyShowing, "Another ad is already showing"};
  } else if (!u.ready) {
    error = MaxErrorInfo{MaxErrorCode::FullscreenAdNotReady, "Ad not ready"};
  }
  if (error) {
    CallbackQueue::Post(0.0, [this, format, unit, info, error = *error] {
      callbacks.For(format).OnAdDisplayFailedEvent.Raise(unit, error, info);
    });
    return;
  }
  // Showing spends the ad: the unit needs another Load before it can be shown again.
  u.ready = false;
  shown_ = std::make_unique<MaxFullscreenAd>(format, std::move(info), std::max(0.0, settings.format(format).adLength));
  std::uint64_t serial = ++showSerial_;
  // With manual shows the ad stays in Opening until FireByHand displays it.
  if (manual_) return;
  CallbackQueue::Post(0.0, [this, serial] {
    // The ad may have been displayed or closed by hand, or followed by another one, before this
    // runs; the serial tells two ads apart even when both are Opening.
    if (shown_ && showSerial_ == serial && shown_->state() == MaxFullscreenAd::State::Opening) Display(true);
  });
}

// Requires an ad in shown_. The presenter opens it before the game hears of it, and revenue is
// reported after the displayed event; FireByHand passes false because it fires revenue separately.
void MaxSdkState::Display(bool payRevenue) {
  shown_->state_ = MaxFullscreenAd::State::Showing;
  shown_->displayedAt_ = now();
  shown_->elapsed_ = 0.0;
  std::shared_ptr<AdPresenter> presenter = presenter_;  // it may be replaced while it runs
  presenter->Opened(*shown_);
  // Copies, so the revenue event does not depend on what the displayed handlers did to shown_.
  MaxAdFormat format = shown_->format();
  MaxAdInfo info = shown_->info();
  callbacks.For(format).OnAdDisplayedEvent.Raise(info.adUnitIdentifier, info);
  if (payRevenue) callbacks.For(format).OnAdRevenuePaidEvent.Raise(info.adUnitIdentifier, info);
}

void MaxSdkState::Grant() {
  // Set before the event, so Tick cannot grant the same ad twice.
  shown_->rewardGranted_ = true;
  MaxAdInfo info = shown_->info();
  callbacks.Rewarded.OnAdReceivedRewardEvent.Raise(info.adUnitIdentifier, settings.reward, info);
}

// Requires an ad in shown_. The local pointer keeps the closed ad alive until the presenter and
// the hidden handlers are done with it.
void MaxSdkState::Close() {
  // Off the screen before anyone hears of it, so a handler may show the next ad.
  std::unique_ptr<MaxFullscreenAd> ad = std::move(shown_);
  ad->state_ = MaxFullscreenAd::State::Closed;
  std::shared_ptr<AdPresenter> presenter = presenter_;
  presenter->Closed(*ad);
  callbacks.For(ad->format()).OnAdHiddenEvent.Raise(ad->adUnitIdentifier(), ad->info());
}

// Runs every frame but acts only on a displayed ad outside manual mode. Reaching the full length
// earns the reward but does not close the ad; that takes a close request.
void MaxSdkState::Tick() {
  if (!shown_ || manual_ || shown_->state() != MaxFullscreenAd::State::Showing) return;
  // Remembered so that the steps after the presenter's update stop if shown_ is emptied or holds a
  // different ad by then.
  std::uint64_t serial = showSerial_;
  shown_->elapsed_ = now() - shown_->displayedAt_;
  // A rewarded ad of length 30 displayed at time 12 is granted in the first tick at 42 or later;
  // one closed before that is hidden without a reward.
  if (shown_->format() == MaxAdFormat::Rewarded && !shown_->rewardGranted_ && shown_->elapsed_ >= shown_->length()) {
    Grant();
  }
  std::shared_ptr<AdPresenter> presenter = presenter_;
  presenter->Update(*shown_);
  for (; shown_ && serial == showSerial_ && shown_->clicksRequested_ > 0; --shown_->clicksRequested_) {
    MaxAdInfo info = shown_->info();
    callbacks.For(shown_->format()).OnAdClickedEvent.Raise(info.adUnitIdentifier, info);
  }
  // Comes last, so a reward and clicks from the same frame are reported before the ad is hidden.
  if (shown_ && serial == showSerial_ && shown_->closeRequested_) Close();
}

void MaxSdkState::FireByHand(Fire what, MaxAdFormat format, const std::string& unit, double revenue) {
  // The shown ad and its info are looked up when the callback runs, so calls queued in a row each
  // see what the earlier ones did.
  CallbackQueue::Post(0.0, [this, what, format, unit, revenue] {
    bool shown = IsShown(format, unit);
    MaxAdInfo info = InfoFor(format, unit);
    MaxAdCallbacks& events = callbacks.For(format);
    switch (what) {
      case Fire::Displayed:
        // Only an ad still Opening is really displayed; otherwise just the event is raised and
        // shown_ stays as it is. Hidden works the same way for a unit that is not shown.
        if (shown && shown_->state() == MaxFullscreenAd::State::Opening) {
          Display(false);
        } else {
          events.OnAdDisplayedEvent.Raise(unit, info);
        }
        break;
      case Fire::Reward:
        // Marks the real ad as rewarded too, so Tick does not grant it again once manual mode is
        // off.
        if (shown) shown_->rewardGranted_ = true;
        events.OnAdReceivedRewardEvent.Raise(unit, settings.reward, info);
        break;
      case Fire::Hidden:
        if (shown) {
          Close();
        } else {
          events.OnAdHiddenEvent.Raise(unit, info);
        }
        break;
      case Fire::Clicked:
        events.OnAdClickedEvent.Raise(unit, info);
        break;
      case Fire::Revenue:
        // Changes the local copy only; the ad's own info keeps its revenue.
        info.revenue = revenue;
        events.OnAdRevenuePaidEvent.Raise(unit, info);
        break;
    }
  });
}

// ---------------------------------------------------------------- banners

MaxSdkState::BannerUnit* MaxSdkState::FindBanner(const std::string& unit, const char* call) {
  auto it = banners_.find(unit);
  if (it != banners_.end()) return &it->second;
  Log::Warning(std::string("MaxSdk: ") + call + ": no banner was created for ad unit " + unit);
  return nullptr;
}

MaxSdkState::BannerUnit* MaxSdkState::FindBanner(const std::string& unit, std::uint64_t generation) {
  auto it = banners_.find(unit);
  // For posted callbacks, which stay silent when their banner is gone. If a unit is created as
  // generation 1, destroyed and created again as 2, a load left over from 1 finds nothing.
  return it != banners_.end() && it->second.generation == generation ? &it->second : nullptr;
}

void MaxSdkState::CreateBanner(const std::string& unit, MaxBannerPosition position) {
  log.Record("CreateBanner",
             {{"adUnitIdentifier", unit}, {"position", kPositionNames[static_cast<std::size_t>(position)]}});
  if (!CheckUnit(unit, "CreateBanner")) return;
  if (banners_.count(unit)) {
    Log::Warning("MaxSdk: a banner for ad unit " + unit + " exists already");
    return;
  }
  BannerUnit& banner = banners_[unit];
  banner.view.adUnitIdentifier = unit;
  banner.view.position = position;
  // The height is computed in points and the view wants pixels, hence the density factor.
  banner.view.heightPixels = AdaptiveBannerHeight(-1.0f) * ScreenDensity();
  banner.generation = ++bannerGenerations_;
  Changed(banner);
  LoadBanner(banner);
}

void MaxSdkState::LoadBanner(BannerUnit& banner) {
  // Before the SDK has started this yields a failure, but the refresh scheduled afterwards tries
  // again.
  Outcome outcome = Decide(MaxAdFormat::Banner);
  banner.loading = true;
  std::string unit = banner.view.adUnitIdentifier;
  CallbackQueue::Post(settings.format(MaxAdFormat::Banner).loadLatency,
                      [this, unit, outcome, generation = banner.generation] {
                        BannerUnit* b = FindBanner(unit, generation);
                        if (!b) return;
                        b->loading = false;
                        // A failed refresh leaves the view and info of an earlier ad untouched, so
                        // the banner stays loaded.
                        if (outcome.fill) {
                          b->view.loaded = true;
                          b->info = NewInfo(MaxAdFormat::Banner, unit);
                          Changed(*b);
                          MaxAdInfo info = b->info;
                          // Read before the event, since a handler may destroy the banner and
                          // leave b dangling. Revenue is paid only if the banner was visible when
                          // the ad arrived.
                          bool visible = b->view.visible;
                          callbacks.Banner.OnAdLoadedEvent.Raise(unit, info);
                          if (visible) callbacks.Banner.OnAdRevenuePaidEvent.Raise(unit, info);
                        } else {
                          callbacks.Banner.OnAdLoadFailedEvent.Raise(unit, outcome.error);
                        }
                        // The handlers may have destroyed it or stopped its refresh.
                        b = FindBanner(unit, generation);
                        // Both outcomes lead to the next refresh. The last two tests avoid a
                        // second chain if a handler stopped and restarted auto-refresh.
                        if (b && b->autoRefresh && !b->refresh && !b->loading) ScheduleRefresh(*b);
                      });
}

void MaxSdkState::ScheduleRefresh(BannerUnit& banner) {
  std::string unit = banner.view.adUnitIdentifier;
  banner.refresh = CallbackQueue::Post(settings.bannerRefreshInterval, [this, unit, generation = banner.generation] {
    BannerUnit* b = FindBanner(unit, generation);
    if (!b) return;
    // The id is spent once the callback runs; left in place, it would keep LoadBanner from
    // scheduling the next round.
    b->refresh = 0;
    LoadBanner(*b);
  });
}

void MaxSdkState::Changed(const BannerUnit& banner) {
  // A local reference keeps the presenter alive even if SetPresenter replaces it during the call.
  std::shared_ptr<AdPresenter> presenter = presenter_;
  presenter->BannerChanged(banner.view);
}

void MaxSdkState::ShowBanner(const std::string& unit) {
  log.Record("ShowBanner", Unit(unit));
  BannerUnit* b = FindBanner(unit, "ShowBanner");
  // The presenter is told only of real changes, so showing a visible banner again does nothing;
  // HideBanner mirrors this.
  if (!b || b->view.visible) return;
  b->view.visible = true;
  Changed(*b);
}

void MaxSdkState::HideBanner(const std::string& unit) {
  log.Record("HideBanner", Unit(unit));
  BannerUnit* b = FindBanner(unit, "HideBanner");
  if (!b || !b->view.visible) return;
  b->view.visible = false;
  Changed(*b);
}

void MaxSdkState::DestroyBanner(const std::string& unit) {
  log.Record("DestroyBanner", Unit(unit));
  BannerUnit* b = FindBanner(unit, "DestroyBanner");
  if (!b) return;
  // A load still under way is not cancelled; its callback finds no banner and returns.
  CallbackQueue::Cancel(b->refresh);
  b->view.visible = false;
  b->view.destroyed = true;
  // The presenter must get the destroyed flag before the erase, which frees the view.
  Changed(*b);
  banners_.erase(unit);
}

void MaxSdkState::SetBannerBackgroundColor(const std::string& unit, Color color) {
  log.Record("SetBannerBackgroundColor", {{"adUnitIdentifier", unit}, {"color", {color.r, color.g, color.b, color.a}}});
  BannerUnit* b = FindBanner(unit, "SetBannerBackgroundColor");
  if (!b) return;
  b->view.backgroundColor = color;
  Changed(*b);
}

void MaxSdkState::StartBannerAutoRefresh(const std::string& unit) {
  log.Record("StartBannerAutoRefresh", Unit(unit));
  BannerUnit* b = FindBanner(unit, "StartBannerAutoRefresh");
  if (!b || b->autoRefresh) return;
  b->autoRefresh = true;
  // A load in progress schedules the refresh itself when it ends, so starting one here would make
  // two.
  if (!b->loading && !b->refresh) ScheduleRefresh(*b);
}

void MaxSdkState::StopBannerAutoRefresh(const std::string& unit) {
  log.Record("StopBannerAutoRefresh", Unit(unit));
  BannerUnit* b = FindBanner(unit, "StopBannerAutoRefresh");
  if (!b) return;
  // A load in progress still finishes and raises its events, but no longer schedules another.
  b->autoRefresh = false;
  CallbackQueue::Cancel(b->refresh);
  b->refresh = 0;
}

float MaxSdkState::ScreenDensity() const {
  float dpi = Screen::dpi();
  // Pixels per point, with 160 dpi as 1: 480 dpi gives 3. An unknown dpi of 0 counts as 1.
  return dpi > 0.0f ? dpi / 160.0f : 1.0f;
}

float MaxSdkState::AdaptiveBannerHeight(float width) const {
  float density = ScreenDensity();
  // A negative width stands for the full screen width; other widths are taken as points.
  float widthPoints = width < 0.0f ? static_cast<float>(Screen::width()) / density : width;
  // Grows with the width from the phone's 50 points, but never past 15 % of the screen's height.
  float height = std::clamp(std::round(widthPoints * 50.0f / 320.0f), 50.0f, 90.0f);
  // At density 3, a 1080 x 2400 screen is 360 points wide: 56.25 rounds to 56, under the cap of
  // 120. Turned to 2400 x 1080, the width gives the maximum of 90, but the cap cuts it to 54. The
  // cap never drops below 50.
  float heightCap = std::max(50.0f, std::floor(0.15f * static_cast<float>(Screen::height()) / density));
  return std::min(height, heightCap);
}

const MaxBannerView* MaxSdkState::banner(const std::string& unit) const {
  auto it = banners_.find(unit);
  return it == banners_.end() ? nullptr : &it->second.view;
}

void MaxSdkState::SetPresenter(std::shared_ptr<AdPresenter> presenter) {
  // Null brings back the headless presenter, so presenter_ is never null and is used without
  // checks.
  presenter_ = presenter ? std::move(presenter) : std::make_shared<HeadlessAdPresenter>();
}

}  // namespace engine::max_detail
