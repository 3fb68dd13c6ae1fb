/*
 * Stands in for the analytics hub and turns each call into one line of text for the shared
 * recorder, so a test can compare the order of calls across several doubles. Some calls also add
 * to typed lists, which a test can read without parsing text and which fill even when no recorder
 * is given. Only Init can be told to throw. In the lines, flags are written as 1 or 0, enums as
 * their number and parameter sets as their dump.
 */
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "framework/common/ZorvikFrameworkData.h"
#include "framework/services/IZorvikAnalytics.h"
#include "tests/support/services/ScriptedStep.h"

namespace duz::test {

// Records every call of the analytics hub, in order, and keeps the start-up reports apart.
class FakeZorvikAnalytics : public RuzaduVaved::Framework::Analytics::IZorvikAnalytics, public RecordingDouble {
 public:
  using ExtraParams = RuzaduVaved::Framework::Analytics::ExtraParams;
  using ParamValue = RuzaduVaved::Framework::Analytics::ParamValue;
  using RecordingDouble::RecordingDouble;

  // Name and status in call order. Repeats are kept, so a step reported twice appears twice.
  std::vector<std::pair<std::string, int>> logProgress;
  // Holds the what() text, since the exception object itself may be gone after the call.
  std::vector<std::string> crashes;
  // Entries join key and variant with a dot: key `shop` and variant `b` give `shop.b`, while the
  // recorder line puts a space between them.
  std::vector<std::string> abStarts;
  std::vector<std::string> abFinishes;
  // Filled by SetUserProperty alone; a batch given to SetUserProperties reaches only the recorder.
  std::vector<std::pair<std::string, ParamValue>> userProperties;
  std::vector<bool> pauses;
  // Names from both TrackEvent overloads; parameters are found only in the recorder line.
  std::vector<std::string> events;
  bool initThrows = false;
  // Empty until Init runs, so a test can tell a hub that was not started from one started for a
  // returning user.
  std::optional<bool> newUserAtInit;

  void Init(bool consent, bool tracking) override {
    // Read before the record and the throw, so the value at the moment of the call is kept even
    // when Init fails. The flag is shared static state and may change later in the start-up.
    newUserAtInit = RuzaduVaved::Framework::Data::ZorvikFrameworkData::IsNewUser();
    Record("Analytics.Init " + std::to_string(consent) + " " + std::to_string(tracking));
    // Thrown after the record: a failing start with consent but no tracking still shows as
    // `Analytics.Init 1 0`.
    if (initThrows) throw std::runtime_error("analytics init threw");
  }
  void TrackLogProgress(const std::string& name, int status) override {
    logProgress.emplace_back(name, status);
    // The prefix differs from the method name: status 3 of `boot` gives `log_progress boot 3`.
    Record("log_progress " + name + " " + std::to_string(status));
  }
  void TrackCrash(const std::exception& exception) override {
    crashes.emplace_back(exception.what());
    Record(std::string("TrackCrash ") + exception.what());
  }
  void SetCurrentScene(const std::string& name) override { Record("SetCurrentScene " + name); }
  void OnApplicationPaused(bool paused) override {
    pauses.push_back(paused);
    Record("Analytics.OnApplicationPaused " + std::to_string(paused));
  }
  void SetUserProperty(const std::string& key, const ParamValue& value, bool refresh) override {
    userProperties.emplace_back(key, value);
    // `refresh` is the last field of the line and is not kept in userProperties.
    Record("SetUserProperty " + key + " " + value.dump() + " " + std::to_string(refresh));
  }
  void SetUserProperties(const ExtraParams& properties, bool refresh) override {
    Record("SetUserProperties " + properties.dump() + " " + std::to_string(refresh));
  }
  void TrackEvent(const std::string& name) override {
    events.push_back(name);
    Record("TrackEvent " + name);
  }
  void TrackEvent(const std::string& name, const ExtraParams& parameters) override {
    events.push_back(name);
    Record("TrackEvent " + name + " " + parameters.dump());
  }
  void TrackProgression(const std::string& name, const RuzaduVaved::Framework::Analytics::ProgressionEvent&) override {
    // The content of the progression event is not recorded, only the name.
    Record("TrackProgression " + name);
  }
  void SetLevelId(int index, const std::string& id) override { Record("SetLevelId " + std::to_string(index) + " " + id); }
  void OnGameStarted(int index, const std::string& id, RuzaduVaved::Framework::Common::StartType type,
                     const ExtraParams& extras) override {
    // The start type is written as its number, so reordering the enum's values changes the lines
    // that tests expect.
    Record("Analytics.OnGameStarted " + std::to_string(index) + " " + id + " " +
           std::to_string(static_cast<int>(type)) + " " + extras.dump());
  }
  void OnGameStarted(const RuzaduVaved::Framework::Analytics::GameEvent& e) override {
    // The word `event` tells this overload from the one with separate arguments; only the level id
    // is taken from the event.
    Record("Analytics.OnGameStarted event " + e.LevelId);
  }
  void OnGamePlayed(int index, const std::string& id, RuzaduVaved::Framework::Common::EndType type,
                    const ExtraParams& extras) override {
    Record("Analytics.OnGamePlayed " + std::to_string(index) + " " + id + " " +
           std::to_string(static_cast<int>(type)) + " " + extras.dump());
  }
  void OnGamePlayed(const RuzaduVaved::Framework::Analytics::GameEvent& e) override {
    Record("Analytics.OnGamePlayed event " + e.LevelId);
  }
  void ABTestStartParlen(const std::string& key, const std::string& variant) override {
    abStarts.push_back(key + "." + variant);
    Record("ABTestStartParlen " + key + " " + variant);
  }
  void ABTestFinishParlen(const std::string& key, const std::string& variant) override {
    abFinishes.push_back(key + "." + variant);
    Record("ABTestFinishParlen " + key + " " + variant);
  }
  void LogPostInstallEvent(const std::string& name) override { Record("LogPostInstallEvent " + name); }
  void SetConsent(bool consent) override { Record("Analytics.SetConsent " + std::to_string(consent)); }

  using ImpressionData = RuzaduVaved::Framework::Analytics::ImpressionData;
  void OnMaxImpressionTracked(double revenue, const std::string& network, const std::string& adUnitId,
                              const std::string& adType, const std::string& placement, const std::string& placementName,
                              const ExtraParams& extras) override {
    // std::to_string writes six decimals: a revenue of 0.0125 becomes `0.012500`, and a positive
    // one below 0.0000005 shows as `0.000000`.
    Record("OnMaxImpressionTracked " + std::to_string(revenue) + " " + network + " " + adUnitId + " " + adType + " " +
           placement + " " + placementName + " " + extras.dump());
  }
  void OnIronsourceImpressionTracked(double revenue, const std::string& network, const std::string& adUnit,
                                     const std::string& placement, const std::string& placementName,
                                     const ExtraParams& extras) override {
    // No ad type is passed here, so the line has one field fewer than the one of
    // OnMaxImpressionTracked.
    Record("OnIronsourceImpressionTracked " + std::to_string(revenue) + " " + network + " " + adUnit + " " +
           placement + " " + placementName + " " + extras.dump());
  }
  void OnParlenImpressionTracked(double revenue, const std::string& network, const std::string& adUnit,
                                 const std::string& placement, const std::string& placementName,
                                 const ExtraParams& extras) override {
    Record("OnParlenImpressionTracked " + std::to_string(revenue) + " " + network + " " + adUnit + " " + placement +
           " " + placementName + " " + extras.dump());
  }
  void OnBannerRefresh() override { Record("OnBannerRefresh"); }
  void OnInterstitialShown(const std::string& placement) override { Record("OnInterstitialShown " + placement); }
  void OnPortfolioShown(const std::string& placement) override { Record("OnPortfolioShown " + placement); }
  void OnRewardedShown(const std::string& placement, const ExtraParams& extras) override {
    Record("OnRewardedShown " + placement + " " + extras.dump());
  }
  void OnRewardedComplete(const std::string& placement) override { Record("OnRewardedComplete " + placement); }
  // The overloads with impression data go through RecordAd, which adds a marker word: the
  // placement form gives `OnInterstitialShown home`, this one `OnInterstitialShown impression m
  // home` for mediation type `m`.
  void OnInterstitialShown(const ImpressionData& d) override { RecordAd("OnInterstitialShown", d); }
  void OnInterstitialClicked(const ImpressionData& d) override { RecordAd("OnInterstitialClicked", d); }
  void OnRewardedShown(const ImpressionData& d) override { RecordAd("OnRewardedShown", d); }
  void OnRewardedClicked(const ImpressionData& d) override { RecordAd("OnRewardedClicked", d); }
  void OnBannerShow(const ImpressionData& d) override { RecordAd("OnBannerShow", d); }
  void OnBannerClick(const ImpressionData& d) override { RecordAd("OnBannerClick", d); }
  void TrackAdEvent(RuzaduVaved::Framework::Common::AdAction action, RuzaduVaved::Framework::Common::AdType type,
                    const std::string& mediation, const std::string& placement, const ExtraParams& fields) override {
    Record("TrackAdEvent " + std::to_string(static_cast<int>(action)) + " " + std::to_string(static_cast<int>(type)) +
           " " + mediation + " " + placement + " " + fields.dump());
  }
  void ABTestStart(const std::string& key, const ParamValue& value) override {
    // Goes to the recorder only; abStarts and abFinishes hold just the calls whose names end in
    // Parlen.
    Record("ABTestStart " + key + " " + value.dump());
  }
  void ABTestFinish(const std::string& key, const ParamValue& value) override {
    Record("ABTestFinish " + key + " " + value.dump());
  }

 private:
  // Gives the ad calls one line format. Of the impression data only the mediation type and the
  // placement are written, in that order.
  void RecordAd(const std::string& call, const ImpressionData& d) {
    Record(call + " impression " + d.MediationType + " " + d.Placement);
  }
};

}  // namespace duz::test
