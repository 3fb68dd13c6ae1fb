#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/async/Run.h"
#include "engine/backend/Application.h"
#include "engine/di/DiContainer.h"
#include "framework/common/ExpBackoff.h"
#include "framework/common/ZorvikLog.h"
#include "framework/settings/ZorvikFrameworkSettings.h"
#include "services/parlen/ParlenHandler.h"
#include "services/parlen/ParlenSessionService.h"
#include "services/parlen/ZorvikParlenInstaller.h"
#include "tests/engine/backend/BackendFixture.h"
#include "tests/support/TaskRunner.h"

namespace duz::test {

// The back-end services as the framework's container makes them, with the client pumped by the
// handler's tick in every frame, on the test clock; and the local back-end on demand.
class ParlenFixture : public BackendFixture {
 protected:
  using Settings = RuzaduVaved::Framework::Settings::ZorvikFrameworkSettings;

  void SetUp() override {
    BackendFixture::SetUp();
    RuzaduVaved::Framework::Common::ZorvikLog::SetLogLevel(RuzaduVaved::Framework::Common::ZorvikLogLevel::DEBUG);
    std::vector<std::string> problems;
    ASSERT_TRUE(settings_.ReadJson(R"({"clientId": "game", "clientSecret": "s3cret"})", problems));
    NewRun();
  }
  void TearDown() override {
    container_.reset();
    RuzaduVaved::Framework::Common::ZorvikLog::ResetForTests();
    BackendFixture::TearDown();
  }

  // A new container as a new start of the game makes it: the client restarts, its stored
  // session and the preferences stay.
  void NewRun() {
    container_.reset();
    Parlen::Application::Shutdown();
    container_ = std::make_unique<engine::DiContainer>();
    container_->Bind<Settings>().FromInstance(&settings_);
    container_->Bind<RuzaduVaved::Framework::Common::ExpBackoff>().AsTransient();
    RuzaduVaved::Framework::Backend::ZorvikParlenInstaller installer;
    container_->Install(installer);
    container_->Start();
    Resolve<RuzaduVaved::Framework::Backend::ParlenHandler>()->Init();
  }

  template <class T>
  T* Resolve() {
    return container_->Resolve<T>();
  }
  RuzaduVaved::Framework::Backend::ParlenSessionService* SessionService() {
    return Resolve<RuzaduVaved::Framework::Backend::ParlenSessionService>();
  }

  // Frames (and, with a back-end, a millisecond of real time each) until `done` holds.
  bool FramesUntil(const std::function<bool()>& done, int frames = 3000, float dt = GameTestContext::kFrame) {
    for (int i = 0; i < frames; ++i) {
      ctx_.Frame(dt);
      if (done()) return true;
      if (server_ || !Parlen::Application::ServerUrl().empty()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return false;
  }

  // Runs the task to its end, frame by frame (`dt` each), and gives its value; fails the test
  // when it has not ended after `frames` frames or ended with an exception.
  template <class T>
  T Await(engine::Task<T> task, int frames = 3000, float dt = GameTestContext::kFrame) {
    auto out = std::make_shared<task_runner_detail::Outcome<T>>();
    engine::RunDetached(task_runner_detail::Capture(std::move(task), out));
    EXPECT_TRUE(FramesUntil([out] { return out->done; }, frames, dt)) << "the task did not end";
    if (out->error) {
      try {
        std::rethrow_exception(out->error);
      } catch (const std::exception& e) {
        ADD_FAILURE() << "the task failed: " << e.what();
      }
    }
    if constexpr (!std::is_void_v<T>) return out->value ? std::move(*out->value) : T{};
  }

  // Starts the session and waits until it is ready.
  void StartSession() {
    engine::RunDetached(SessionService()->Init());
    ASSERT_TRUE(FramesUntil([this] { return SessionService()->IsReady(); }));
  }

  Settings settings_;
  std::unique_ptr<engine::DiContainer> container_;
};

}  // namespace duz::test
