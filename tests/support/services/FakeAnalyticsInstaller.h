/*
 * Binds the analytics and Firebase doubles under their interfaces when the framework calls
 * InstallBindings. It only holds pointers that are set from outside and records nothing itself;
 * the doubles do their own recording.
 */
#pragma once

#include "engine/di/DiContainer.h"
#include "framework/services/IAnalyticsInstaller.h"
#include "tests/support/services/FakeFirebaseAppWrapper.h"
#include "tests/support/services/FakeFirebaseCrashlyticsWrapper.h"
#include "tests/support/services/FakeGameAnalyticsWrapper.h"
#include "tests/support/services/FakeZorvikAnalytics.h"
#include "tests/support/services/FakeZorvikParlenInstaller.h"

namespace duz::test {

// Binds the analytics doubles it holds (each may be left out by setting it to null).
class FakeAnalyticsInstaller : public RuzaduVaved::Framework::Analytics::IAnalyticsInstaller {
 public:
  // These pointers are read when the bindings are installed, so a change made after that has no
  // effect on the container. They are not owned and start as null, which means left out.
  FakeZorvikAnalytics* analytics = nullptr;
  FakeGameAnalyticsWrapper* gameAnalytics = nullptr;
  FakeFirebaseAppWrapper* firebaseApp = nullptr;
  FakeFirebaseCrashlyticsWrapper* crashlytics = nullptr;

  void InstallBindings(engine::DiContainer& c) override {
    using namespace RuzaduVaved::Framework::Analytics;
    // The interface is named explicitly because the pointer has the fake's type, while consumers
    // ask for the contract.
    FakeZorvikParlenInstaller::BindIf<IZorvikAnalytics>(c, analytics);
    FakeZorvikParlenInstaller::BindIf<IGameAnalyticsWrapper>(c, gameAnalytics);
    FakeZorvikParlenInstaller::BindIf<IFirebaseAppWrapper>(c, firebaseApp);
    FakeZorvikParlenInstaller::BindIf<IFirebaseCrashlyticsWrapper>(c, crashlytics);
  }
};

}  // namespace duz::test
