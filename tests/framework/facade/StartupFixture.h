/*
 * Gives the framework tests a first scene built on fake services, with helpers to boot it and step
 * it until start-up ends. A test usually adjusts the settings or scripts a fake, calls Boot, then
 * runs frames. The fakes write to one shared call recorder, while progress values and step reports
 * are collected for comparison afterwards.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Resources.h"
#include "framework/common/ZorvikLog.h"
#include "framework/facade/ZorvikFramework.h"
#include "framework/facade/ZorvikFrameworkHandler.h"
#include "framework/settings/ZorvikFrameworkSettings.h"
#include "framework/settings/ZorvikFrameworkSettingsRemoteConfigExtension.h"
#include "tests/support/GameTestContext.h"
#include "tests/support/services/FakeFrameworkServices.h"
#include "tests/support/services/FrameworkTestScene.h"

namespace duz::test {

using Steps = std::vector<std::pair<std::string, int>>;

// A first scene on the doubles, its handler and the progress it reports.
class StartupFixture : public ::testing::Test {
 protected:
  using Settings = RuzaduVaved::Framework::Settings::ZorvikFrameworkSettings;
  using Handler = RuzaduVaved::Framework::ZorvikFrameworkHandler;

  StartupFixture() : services(&calls) {
    // The framework facade and its log are static, so state from an earlier test is dropped before
    // the scene is prepared.
    RuzaduVaved::Framework::ZorvikFramework::ResetForTests();
    RuzaduVaved::Framework::Common::ZorvikLog::ResetForTests();
    // This factory makes a new settings object on each call. The scene gets the fixture's own
    // `settings`, which is the one SetRemote changes.
    engine::Resources::Register("ZorvikFrameworkSettings", [] { return std::make_shared<Settings>(); });
    scene.services = &services;
    scene.settings = settings;
  }
  ~StartupFixture() override { RuzaduVaved::Framework::ZorvikFramework::ResetForTests(); }

  void SetRemote(const std::string& key, const std::string& value) {
    RuzaduVaved::Framework::Settings::Extensions::ZorvikFrameworkSettingsRemoteConfigExtension::SetConfigValueObject(
        *settings, key,
        nlohmann::ordered_json(value));
  }

  // Loads the first scene; the handler exists at once, its start-up begins next frame.
  Handler* Boot(const std::string& path = "Scenes/FirstScene") {
    scene.Register(path);
    ctx.LoadScene(path);
    Handler* handler = RuzaduVaved::Framework::ZorvikFramework::frameworkHandler();
    if (handler) {
      // Subscribed before any frame runs, so the first progress value is not missed.
      handler->LoadingProgress().ProgressChanged().Subscribe(
          [this](RuzaduVaved::Framework::ProgressReporter<float>*, float value) { progress.push_back(value); });
    }
    return handler;
  }
  // Steps frames until the handler is initialised (or `seconds` pass).
  bool RunUntilInitialized(Handler* handler, float seconds = 30.0f) {
    // The handler must not be null. The limit is in unscaled time, so a start-up that hangs ends
    // the loop instead of blocking the test.
    double end = ctx.engine().time().unscaledTime + seconds;
    while (!handler->IsInitialized() && ctx.engine().time().unscaledTime < end) ctx.Frame();
    return handler->IsInitialized();
  }
  // The "log_progress" reports from the first of `name` on.
  const Steps& steps() const { return services.analytics.logProgress; }
  // Gives the last status reported for the step, or -1 if it was not reported. Reports of 0 and
  // then 1 give 1.
  int StatusOf(const std::string& name) const {
    int last = -1;
    for (const auto& [n, s] : steps()) {
      if (n == name) last = s;
    }
    return last;
  }

  // Declared before the services, which keep a pointer to it: members are built in this order and
  // destroyed in reverse.
  Recorder calls;
  FakeFrameworkServices services;
  GameTestContext ctx;
  std::shared_ptr<Settings> settings = std::make_shared<Settings>();
  FrameworkTestScene scene;
  std::vector<float> progress;
};

}  // namespace duz::test
