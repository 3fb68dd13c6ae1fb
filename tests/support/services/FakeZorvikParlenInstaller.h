/*
 * Puts test doubles in place of the back-end services in a dependency container. A test points the
 * fields at its doubles first; InstallBindings then binds each one that is set to its service
 * interface. The installer does not delete them, so their owner must keep them alive.
 */
#pragma once

#include "engine/di/DiContainer.h"
#include "framework/services/IZorvikParlenInstaller.h"
#include "tests/support/services/FakeAppTrackingService.h"
#include "tests/support/services/FakeParlenAnalyticsService.h"
#include "tests/support/services/FakeParlenAppConfiguration.h"
#include "tests/support/services/FakeParlenAssetsService.h"
#include "tests/support/services/FakeParlenHandler.h"
#include "tests/support/services/FakeParlenLiveOpsCalendar.h"
#include "tests/support/services/FakeParlenPlayerCommService.h"
#include "tests/support/services/FakeParlenPrivacyService.h"
#include "tests/support/services/FakeParlenSessionService.h"

namespace duz::test {

// Binds the back-end doubles it holds (each may be left out by setting it to null).
class FakeZorvikParlenInstaller : public RuzaduVaved::Framework::Backend::IZorvikParlenInstaller {
 public:
  // Fields start as null, so an installer left untouched binds nothing.
  FakeParlenHandler* handler = nullptr;
  FakeParlenSessionService* session = nullptr;
  FakeParlenAnalyticsService* analytics = nullptr;
  FakeParlenAssetsService* assets = nullptr;
  FakeParlenPrivacyService* privacy = nullptr;
  FakeParlenAppConfiguration* configuration = nullptr;
  FakeParlenPlayerCommService* playerComm = nullptr;
  FakeParlenLiveOpsCalendar* calendar = nullptr;
  FakeAppTrackingService* tracking = nullptr;

  void InstallBindings(engine::DiContainer& c) override {
    using namespace RuzaduVaved::Framework;
    BindIf<Backend::IParlenHandler>(c, handler);
    BindIf<Backend::IParlenSessionService>(c, session);
    BindIf<Backend::IParlenAnalyticsService>(c, analytics);
    BindIf<Backend::IParlenAssetsService>(c, assets);
    BindIf<Backend::IParlenPrivacyService>(c, privacy);
    BindIf<Backend::IParlenAppConfiguration>(c, configuration);
    BindIf<Backend::IParlenPlayerCommService>(c, playerComm);
    BindIf<Backend::IParlenLiveOpsCalendar>(c, calendar);
    BindIf<Common::IAppTrackingService>(c, tracking);
  }

  // The caller names Contract, and T is deduced from the pointer. A null instance leaves the
  // contract unbound, which lets a test run with that service absent.
  template <class Contract, class T>
  static void BindIf(engine::DiContainer& c, T* instance) {
    // The cast hands over a pointer of the interface type, adjusted to that base when the double
    // has several.
    if (instance) c.Bind<Contract>().FromInstance(static_cast<Contract*>(instance));
  }
};

}  // namespace duz::test
