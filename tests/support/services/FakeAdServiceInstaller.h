/*
 * Puts a fake ad service into the container under the real contract, so code that resolves the
 * interface gets the double.
 */
#pragma once

#include "engine/di/DiContainer.h"
#include "framework/services/IAdServiceInstaller.h"
#include "tests/support/services/FakeAdService.h"

namespace duz::test {

// Binds the given ad service; a Throw script makes installing fail.
class FakeAdServiceInstaller : public RuzaduVaved::Framework::Ads::Installers::IAdServiceInstaller,
                               public RecordingDouble {
 public:
  explicit FakeAdServiceInstaller(FakeAdService* service, Recorder* recorder = nullptr)
      : RecordingDouble(recorder), service(service) {}
  // A plain pointer that is not owned here; the service has to outlive the installer.
  FakeAdService* service;
  StepScript install;

  void InstallBindings(engine::DiContainer& container) override {
    Record("AdServiceInstaller.InstallBindings");
    // Runs after the record and before the binding, so a failing script leaves the attempt visible
    // and the ad service unbound.
    ScriptedCall(install, "AdServiceInstaller");
    container.Bind<RuzaduVaved::Framework::Ads::IAdService>().FromInstance(service);
  }
};

}  // namespace duz::test
