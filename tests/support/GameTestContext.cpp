/*
 * Gives each test an engine that starts from clean process-wide state and is stepped by hand. The
 * constructor resets the static services before it builds the engine, and the destructor takes the
 * engine down before it clears them again. Frames and Seconds both advance through Step, the first
 * by count and the second by elapsed real time.
 */
#include "tests/support/GameTestContext.h"

#include <cstdlib>

#include "engine/core/Application.h"
#include "engine/core/Screen.h"
#include "engine/core/SystemInfo.h"
#include "engine/core/Time.h"
#include "engine/core/WallClock.h"
#include "engine/platform/AppIcons.h"
#include "engine/platform/Browser.h"
#include "engine/platform/Clipboard.h"
#include "engine/platform/DeviceIdentity.h"
#include "engine/platform/HapticPatterns.h"
#include "engine/platform/NativeAlert.h"
#include "engine/platform/NotificationCenter.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/platform/RateMePrompt.h"
#include "engine/platform/SystemDialogs.h"
#include "engine/platform/TrackingAuthorization.h"

namespace duz::test {

namespace {
// The phone's prompts and services keep their state for the process, as the phone does.
void ResetPlatformPrompts() {
  // Runs before the engine is built and again after it is gone, so a prompt left open by one test
  // does not reach the next.
  engine::SystemDialogs::ResetForTests();
  engine::RateMePrompt::ResetForTests();
  engine::NotificationCenter::ResetForTests();
  engine::TrackingAuthorization::ResetForTests();
  engine::NativeAlert::ResetForTests();
  engine::AppIcons::ResetForTests();
  engine::Browser::ResetForTests();
  engine::Clipboard::ResetForTests();
}
}  // namespace

GameTestContext::GameTestContext() {
  // Only the presence of the variable counts, so even an empty value turns the console on.
  engine::Log::SetConsole(std::getenv("DUZ_TEST_LOG") != nullptr);
  engine::Application::ResetForTests();
  engine::Screen::ResetForTests();
  engine::SystemInfo::ResetForTests();
  // An empty override takes away a clock that an earlier test had set.
  engine::WallClock::SetOverride(std::nullopt);
  engine::WallClock::SetLocalOffsetOverride(std::nullopt);
  engine::PlayerPrefs::ResetForTests();
  engine::HapticPatterns::ResetForTests();
  engine::DeviceIdentity::ResetForTests();
  ResetPlatformPrompts();
  // Comes last, so that whatever the engine reads while it is being built has already been reset.
  engine_ = std::make_unique<engine::Engine>();
}

GameTestContext::~GameTestContext() {
  // The engine goes first: anything it still stores on the way down is cleared by the resets
  // below, and the temp folder is there until the end. The log capture is a member and outlives
  // this step, so closing messages are still recorded.
  engine_.reset();
  engine::PlayerPrefs::ResetForTests();
  ResetPlatformPrompts();
  tempDir_.reset();
}

void GameTestContext::Frames(int n, float dt) {
  for (int i = 0; i < n; ++i) engine_->Step(dt);
}

void GameTestContext::Seconds(float seconds, float dt) {
  // Counts unscaled time, so SetTimeScale does not change the number of frames. The small
  // allowance keeps rounding in the sum from costing an extra frame: 30 s in steps of 0.5 s takes
  // 60. The step must be above zero, or the loop does not end.
  double target = engine_->time().unscaledTime + seconds - 1e-6;
  while (engine_->time().unscaledTime < target) engine_->Step(dt);
}

void GameTestContext::SetTimeScale(float scale) { engine::Time::SetTimeScale(scale); }

engine::GameObject* GameTestContext::Create(std::string name, engine::Transform* parent) {
  return engine::GameObject::Create(std::move(name), parent);
}

engine::Scene GameTestContext::LoadScene(std::string_view nameOrPath, engine::LoadSceneMode mode) {
  return engine::SceneManager::LoadScene(nameOrPath, mode);
}

const std::string& GameTestContext::TempDir() {
  // Made on first use, so tests that never ask create no folder, and later calls give the same
  // path.
  if (!tempDir_) tempDir_ = std::make_unique<ScratchFolder>();
  return tempDir_->path();
}

}  // namespace duz::test
