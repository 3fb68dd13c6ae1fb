/*
 * Forwards the level flow's framework calls to one shared observer pointer, or falls back to a
 * default when it is null. The pointer is read afresh on each call, so SetObserver takes effect
 * from the next call on. Settings is the exception: it goes to the resource loader whether or not
 * an observer is set.
 */
#include "core/scenes/FrameworkCalls.h"

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "framework/settings/ZorvikFrameworkSettings.h"

namespace RuzaduVaved {

namespace {
FrameworkCalls::Observer* observer = nullptr;

// Extras is a std::map, so the pairs come out sorted by key: level 3 with id "a" and an extra x of
// 1 gives "3 a x=1".
std::string Describe(int levelIndex, const std::string& levelId, const FrameworkCalls::Extras& extras) {
  std::string text = std::to_string(levelIndex) + " " + levelId;
  for (const auto& [key, value] : extras) text += " " + key + "=" + value;
  return text;
}
}  // namespace

// The pointer is borrowed, not owned: the observer must stay alive until it is replaced, and
// nullptr brings the defaults back.
void FrameworkCalls::SetObserver(Observer* o) { observer = o; }

Framework::Settings::ZorvikFrameworkSettings* FrameworkCalls::Settings() {
  return engine::Resources::Load<Framework::Settings::ZorvikFrameworkSettings>("ZorvikFrameworkSettings");
}

void FrameworkCalls::ShowInterstitial(const std::string& placement, std::function<void(bool)> onComplete,
                                      bool shouldCheckRating) {
  // The completion is moved out, so from here on only the observer can run it.
  if (observer) return observer->ShowInterstitial(placement, std::move(onComplete), shouldCheckRating);
  if (onComplete) onComplete(false);
}

bool FrameworkCalls::ReadyToShowRating(bool isPlayerHappy) {
  return observer ? observer->ReadyToShowRating(isPlayerHappy) : false;
}

void FrameworkCalls::SetCurrentScene(const std::string& scene) {
  if (observer) observer->SetCurrentScene(scene);
}

void FrameworkCalls::TrackCrash(const std::exception& exception) {
  if (observer) return observer->TrackCrash(exception.what());
  engine::Log::Error(std::string("crash report: ") + exception.what());
}

void FrameworkCalls::OnGameStarted(int levelIndex, const std::string& levelId, StartType type, const Extras& extras) {
  if (observer) return observer->OnGameStarted(levelIndex, levelId, type, extras);
  engine::Log::Info("level start " + Describe(levelIndex, levelId, extras));
}

void FrameworkCalls::OnGamePlayed(int levelIndex, const std::string& levelId, EndType type, const Extras& extras,
                                  bool canShowAd) {
  if (observer) return observer->OnGamePlayed(levelIndex, levelId, type, extras, canShowAd);
  // Indexed by the numeric value of EndType, so the order must follow that enum: Fail is 1 and
  // gives "fail". A new end type needs its name here too.
  static const char* names[] = {"success", "fail", "quit", "skip"};
  engine::Log::Info(std::string("level end ") + names[static_cast<int>(type)] + " " +
                    Describe(levelIndex, levelId, extras));
}

}  // namespace RuzaduVaved
