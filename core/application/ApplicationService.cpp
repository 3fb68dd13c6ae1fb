/*
 * Reports the finished load to the framework, then sets the frame rate, the tween capacity and a
 * screen that does not sleep. The static questions are passed on to the engine each time they are
 * asked.
 */
#include "core/application/ApplicationService.h"

#include "engine/core/Application.h"
#include "engine/core/Screen.h"
#include "engine/core/SystemInfo.h"
#include "engine/tween/Tweens.h"
#include "framework/facade/ZorvikFramework.h"

namespace RuzaduVaved::ApplicationSystem {

void ApplicationService::Initialize() {
  BaseService::Initialize();
  Framework::ZorvikFramework::GameLoadCompleted();
  SetFrameRate();
  engine::Tweens::SetTweensCapacity(250, 100);
  engine::Screen::SetSleepTimeout(static_cast<int>(engine::SleepTimeout::NeverSleep));
}

void ApplicationService::DeInitialize() { BaseService::DeInitialize(); }

void ApplicationService::SetFrameRate() {
  // Both must hold: one core at 600 pixels gives 30, while one core at 601 or two cores at 600
  // give 60.
  bool small = engine::SystemInfo::processorCount() == 1 && engine::Screen::width() < 601;
  engine::Application::SetTargetFrameRate(small ? 30 : 60);
}

bool ApplicationService::Android() { return engine::Application::platform() == engine::RuntimePlatform::Android; }

bool ApplicationService::iOS() { return engine::Application::platform() == engine::RuntimePlatform::IPhonePlayer; }

bool ApplicationService::HasInternetReachability() {
  // Tells that some network can be reached, not that a server will answer.
  return engine::Application::internetReachability() != engine::NetworkReachability::NotReachable;
}

}  // namespace RuzaduVaved::ApplicationSystem
