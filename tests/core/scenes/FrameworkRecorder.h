/*
 * Turns the framework calls of the level flow into text lines that a test can compare, and
 * prepares the static state such a test depends on. While a FrameworkRecorder lives it is
 * installed as the observer of FrameworkCalls; its overrides add a line to the test's Recorder and
 * answer the caller where an answer is due. UseTestSettings puts test versions of two settings
 * assets into Resources, and CleanServices resets the save store and the registry.
 */
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/registry/ZorvikSettings.h"
#include "core/registry/Zorvik.h"
#include "core/save/SaveService.h"
#include "core/scenes/FrameworkCalls.h"
#include "engine/core/Resources.h"
#include "framework/settings/ZorvikFrameworkSettings.h"
#include "tests/support/Recorder.h"

namespace duz::test {

// Writes every framework call of the level flow into a recorder. An interstitial is answered
// at once with `interstitialShown`, or held until Answer when `holdInterstitials` is set.
class FrameworkRecorder : public RuzaduVaved::FrameworkCalls::Observer {
 public:
  using Calls = RuzaduVaved::FrameworkCalls;

  // Keeps a reference, so the Recorder must outlive this object. The destructor sets the observer
  // to null whichever one is installed by then, so the lifetimes of two of these should not
  // overlap.
  explicit FrameworkRecorder(Recorder& recorder) : recorder_(recorder) { Calls::SetObserver(this); }
  ~FrameworkRecorder() override { Calls::SetObserver(nullptr); }

  bool interstitialShown = false;
  bool holdInterstitials = false;

  // Completes the held interstitials.
  void Answer(bool shown) {
    // Moved out before any callback runs, because a callback may show another interstitial, which
    // adds to held_. That one then waits for the next Answer, and the loop's list does not change
    // under it. The clear makes the moved-from vector certainly empty.
    auto held = std::move(held_);
    held_.clear();
    for (auto& complete : held) {
      if (complete) complete(shown);
    }
  }
  std::size_t HeldCount() const { return held_.size(); }

  void ShowInterstitial(const std::string& placement, std::function<void(bool)> onComplete,
                        bool shouldCheckRating) override {
    // Recorded before the answer, so lines added by the callback come after this one.
    recorder_.Add("interstitial " + placement + (shouldCheckRating ? "" : " (no rating check)"));
    if (holdInterstitials) {
      // An empty callback is held too, so HeldCount counts interstitials and Answer has to test
      // each callback before calling it.
      held_.push_back(std::move(onComplete));
    } else if (onComplete) {
      onComplete(interstitialShown);
    }
  }
  bool ReadyToShowRating(bool isPlayerHappy) override {
    recorder_.Add(std::string("rating ") + (isPlayerHappy ? "happy" : "unhappy"));
    return false;
  }
  void SetCurrentScene(const std::string& scene) override { recorder_.Add("current scene " + scene); }
  // The crash text is dropped, so expected lines do not depend on its wording.
  void TrackCrash(const std::string&) override { recorder_.Add("crash report"); }
  void OnGameStarted(int levelIndex, const std::string& levelId, Calls::StartType type,
                     const Calls::Extras& extras) override {
    recorder_.Add("started " + Describe(levelIndex, levelId, extras) +
                  (type == Calls::StartType::First ? "" : " (not first)"));
  }
  void OnGamePlayed(int levelIndex, const std::string& levelId, Calls::EndType type, const Calls::Extras& extras,
                    bool canShowAd) override {
    // Indexed by the enum's number, so the order here must follow EndType and its values must stay
    // within 0 to 3.
    static const char* names[] = {"success", "fail", "quit", "skip"};
    recorder_.Add(std::string("played ") + names[static_cast<int>(type)] + " " + Describe(levelIndex, levelId, extras) +
                  (canShowAd ? "" : " (no ad)"));
  }

 private:
  // Level 4 with id "a" and an extra "mode" of "x" gives "4 a mode=x". Extras come in the
  // container's own order, which expected lines have to follow.
  static std::string Describe(int levelIndex, const std::string& levelId, const Calls::Extras& extras) {
    std::string text = std::to_string(levelIndex) + " " + levelId;
    for (const auto& [key, value] : extras) text += " " + key + "=" + value;
    return text;
  }

  Recorder& recorder_;
  std::vector<std::function<void(bool)>> held_;
};

// The settings assets of a test: the game settings naming the test scenes and framework
// settings read from `frameworkJson`.
inline void UseTestSettings(std::string_view frameworkJson, const std::string& gameScene = "Tests/Game",
                            const std::string& metaScene = "Tests/Meta") {
  auto settings = std::make_shared<RuzaduVaved::ZorvikSettings>();
  settings->initialScene = RuzaduVaved::SceneReference(gameScene);
  settings->gameScene = RuzaduVaved::SceneReference(gameScene);
  settings->metaScene = RuzaduVaved::SceneReference(metaScene);
  engine::Resources::Override(RuzaduVaved::ZorvikSettings::kResourceName, settings);
  auto framework = std::make_shared<RuzaduVaved::Framework::Settings::ZorvikFrameworkSettings>();
  std::vector<std::string> problems;
  // Problems are collected but not reported, so a mistake in frameworkJson shows only in how the
  // test behaves later.
  framework->ReadJson(frameworkJson, problems);
  engine::Resources::Override("ZorvikFrameworkSettings", framework);
}

// A clean registry and save store for one test, and again when it ends.
class CleanServices {
 public:
  CleanServices() { Reset(); }
  ~CleanServices() { Reset(); }
  // Not copyable, because a copy's destructor would reset the services in the middle of a test.
  CleanServices(const CleanServices&) = delete;
  CleanServices& operator=(const CleanServices&) = delete;

 private:
  static void Reset() {
    RuzaduVaved::SaveSystem::SaveService::ResetForTests();
    RuzaduVaved::Zorvik::ResetForTests();
  }
};

}  // namespace duz::test
