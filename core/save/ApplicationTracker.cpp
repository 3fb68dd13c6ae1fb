/*
 * Funnels three quit signals, the engine's notification, a play state found ended in Update and
 * the component's own teardown, into RaiseOnQuit, and passes pauses on to OnPause.
 */
#include "core/save/ApplicationTracker.h"

#include "engine/core/Application.h"

namespace RuzaduVaved::ApplicationSystem {

namespace {
engine::ScopedSubscription& QuittingSubscription() {
  static engine::ScopedSubscription subscription;
  return subscription;
}
}  // namespace

bool ApplicationTracker::IsPlaying() { return engine::Application::isPlaying(); }

void ApplicationTracker::RaiseOnQuit() {
  IsQuitting = true;
  OnQuit.Raise();
  // Dropping the handlers keeps a later signal silent: when DeInit follows the engine's quit, it
  // raises an event those handlers have left.
  OnQuit.Clear();
}

void ApplicationTracker::Initialize() { Instantiate(true); }

void ApplicationTracker::ResetStaticState() {
  ResetSingletonState();
  IsQuitting = false;
  QuittingSubscription().Reset();
}

void ApplicationTracker::Update() {
  if (!IsPlaying() && !IsQuitting) RaiseOnQuit();
}

void ApplicationTracker::OnApplicationPause(bool paused) {
  if (paused) OnPause.Raise();
}

void ApplicationTracker::Init() { QuittingSubscription() = engine::Application::quitting().Subscribe([] { RaiseOnQuit(); }); }

void ApplicationTracker::DeInit() {
  RaiseOnQuit();
  QuittingSubscription().Reset();
}

}  // namespace RuzaduVaved::ApplicationSystem
