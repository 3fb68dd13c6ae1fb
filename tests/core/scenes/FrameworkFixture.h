#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/registry/Zorvik.h"
#include "core/registry/ZorvikSettings.h"
#include "core/save/SaveService.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "framework/common/ZorvikLog.h"
#include "framework/facade/ZorvikFramework.h"
#include "framework/facade/ZorvikFrameworkHandler.h"
#include "framework/settings/ZorvikFrameworkSettings.h"
#include "tests/support/GameTestContext.h"
#include "tests/support/Recorder.h"
#include "tests/support/services/FakeFrameworkServices.h"
#include "tests/support/services/FrameworkTestScene.h"

namespace duz::test {

// The ad double with interstitials that can be held until the test answers them.
class HoldingAdService : public FakeAdService {
 public:
  using FakeAdService::FakeAdService;
  bool holdInterstitials = false;

  void ShowInterstitial(std::string placement, CompleteCallback onComplete, StartCallback, bool shouldCheckRating,
                        ExtraParams) override {
    Record("interstitial " + placement + (shouldCheckRating ? "" : " (no rating check)"));
    if (holdInterstitials) {
      held.push_back(std::move(onComplete));
    } else if (onComplete) {
      onComplete(interstitialResult);
    }
  }
  // Completes the held interstitials.
  void Answer(bool shown) {
    auto answering = std::move(held);
    held.clear();
    for (auto& complete : answering) {
      if (complete) complete(shown);
    }
  }
  std::vector<CompleteCallback> held;

  bool holdRewarded = false;
  void ShowRewarded(std::string placement, CompleteCallback onComplete, ExtraParams extras) override {
    if (!holdRewarded) return FakeAdService::ShowRewarded(std::move(placement), std::move(onComplete), std::move(extras));
    Record("Ads.ShowRewarded " + placement + " " + extras.dump());
    heldRewarded.push_back(std::move(onComplete));
  }
  // Completes the held rewarded videos.
  void AnswerRewarded(bool completed) {
    auto answering = std::move(heldRewarded);
    heldRewarded.clear();
    for (auto& complete : answering) {
      if (complete) complete(completed);
    }
  }
  std::vector<CompleteCallback> heldRewarded;
};

// The game settings naming the test scenes.
inline void UseTestScenes(const std::string& gameScene = "Tests/Game", const std::string& metaScene = "Tests/Meta") {
  auto settings = std::make_shared<RuzaduVaved::ZorvikSettings>();
  settings->initialScene = RuzaduVaved::SceneReference(gameScene);
  settings->gameScene = RuzaduVaved::SceneReference(gameScene);
  settings->metaScene = RuzaduVaved::SceneReference(metaScene);
  engine::Resources::Override(RuzaduVaved::ZorvikSettings::kResourceName, settings);
}

// A clean registry, save store and framework facade for one test, and again when it ends.
class CleanServices {
 public:
  CleanServices() { Reset(); }
  ~CleanServices() { Reset(); }
  CleanServices(const CleanServices&) = delete;
  CleanServices& operator=(const CleanServices&) = delete;

 private:
  static void Reset() {
    RuzaduVaved::SaveSystem::SaveService::ResetForTests();
    RuzaduVaved::Zorvik::ResetForTests();
    RuzaduVaved::Framework::ZorvikFramework::ResetForTests();
    RuzaduVaved::Framework::Common::ZorvikLog::ResetForTests();
  }
};

// The framework started on its service doubles, as the loading screen leaves it; the doubles
// write what the game asks of the framework into the recorder ("Analytics.OnGameStarted ...",
// "interstitial levelcompleted", "SetCurrentScene ...").
class FrameworkUp {
 public:
  using Settings = RuzaduVaved::Framework::Settings::ZorvikFrameworkSettings;

  explicit FrameworkUp(Recorder& recorder) : services(&recorder), ads(&recorder), recorder_(recorder) {
    services.adInstaller.service = &ads;
  }

  // Boots the framework in a first scene of its own and clears the recorder.
  void Boot(GameTestContext& ctx) {
    FrameworkTestScene scene;
    scene.services = &services;
    scene.settings = settings;
    scene.Register("Tests/FrameworkScene");
    ctx.LoadScene("Tests/FrameworkScene");
    auto* handler = RuzaduVaved::Framework::ZorvikFramework::frameworkHandler();
    for (int i = 0; i < 3000 && handler && !handler->IsInitialized(); ++i) ctx.Frame();
    ASSERT_TRUE(handler && handler->IsInitialized());
    recorder_.Clear();
  }

  // The live settings: the defaults, then the members of `json`.
  void Use(std::string_view json) {
    std::vector<std::string> problems;
    settings->ReadJson(Settings().WriteJson(), problems);
    settings->ReadJson(json, problems);
  }

  std::shared_ptr<Settings> settings = std::make_shared<Settings>();
  FakeFrameworkServices services;
  HoldingAdService ads;

 private:
  Recorder& recorder_;
};

}  // namespace duz::test
