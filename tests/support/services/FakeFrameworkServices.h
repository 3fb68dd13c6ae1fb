/*
 * Owns a full set of service doubles together with the installers that hand them out. The
 * constructor points the installers at the doubles, and Bind then registers only the installers.
 * The doubles themselves reach the container later, when the framework runs each installer.
 * Because they share one recorder, a test can check the order of calls across services. Scripts
 * and left-out services therefore have to be set before the installers run.
 */
#pragma once

#include "engine/di/DiContainer.h"
#include "tests/support/Recorder.h"
#include "tests/support/services/FakeAdServiceInstaller.h"
#include "tests/support/services/FakeAnalyticsInstaller.h"
#include "tests/support/services/FakeZorvikParlenInstaller.h"

namespace duz::test {

// One double of every service the framework reaches, all recording into one recorder, and the
// three installers bound to their contracts by Bind. A test scripts the doubles before the
// start-up runs, or leaves a service out of its installer.
class FakeFrameworkServices {
 public:
  explicit FakeFrameworkServices(Recorder* recorder)
      : analytics(recorder),
        gameAnalytics(recorder),
        firebaseApp(recorder),
        crashlytics(recorder),
        ads(recorder),
        adInstaller(&ads, recorder),
        parlenHandler(recorder),
        session(recorder),
        parlenAnalytics(recorder),
        assets(recorder),
        privacy(recorder),
        configuration(recorder),
        playerComm(recorder),
        calendar(recorder),
        tracking(recorder) {
    // The installers get the addresses of this object's own members. To leave a service out, a
    // test sets the matching pointer back to null after construction.
    analyticsInstaller.analytics = &analytics;
    analyticsInstaller.gameAnalytics = &gameAnalytics;
    analyticsInstaller.firebaseApp = &firebaseApp;
    analyticsInstaller.crashlytics = &crashlytics;
    parlenInstaller.handler = &parlenHandler;
    parlenInstaller.session = &session;
    parlenInstaller.analytics = &parlenAnalytics;
    parlenInstaller.assets = &assets;
    parlenInstaller.privacy = &privacy;
    parlenInstaller.configuration = &configuration;
    parlenInstaller.playerComm = &playerComm;
    parlenInstaller.calendar = &calendar;
    parlenInstaller.tracking = &tracking;
  }
  // A copy's installers would still point at the doubles of the original, so copying is ruled out.
  FakeFrameworkServices(const FakeFrameworkServices&) = delete;
  FakeFrameworkServices& operator=(const FakeFrameworkServices&) = delete;

  // Binds the three installers (the ad installer only when `withAds`).
  void Bind(engine::DiContainer& c, bool withAds = true) {
    using namespace RuzaduVaved::Framework;
    // The cast makes the container receive a pointer of the contract's type and not of the fake's.
    c.Bind<Analytics::IAnalyticsInstaller>().FromInstance(static_cast<Analytics::IAnalyticsInstaller*>(&analyticsInstaller));
    c.Bind<Backend::IZorvikParlenInstaller>().FromInstance(static_cast<Backend::IZorvikParlenInstaller*>(&parlenInstaller));
    // Without ads the contract stays unbound, which lets a test start the framework with no ad
    // installer at all.
    if (withAds) {
      c.Bind<Ads::Installers::IAdServiceInstaller>().FromInstance(
          static_cast<Ads::Installers::IAdServiceInstaller*>(&adInstaller));
    }
  }

  // Members are built in this order and destroyed in reverse, whatever the initialiser list says.
  // Each installer comes after the doubles it points to, so it never outlives them.
  FakeZorvikAnalytics analytics;
  FakeGameAnalyticsWrapper gameAnalytics;
  FakeFirebaseAppWrapper firebaseApp;
  FakeFirebaseCrashlyticsWrapper crashlytics;
  FakeAdService ads;
  FakeAdServiceInstaller adInstaller;
  FakeParlenHandler parlenHandler;
  FakeParlenSessionService session;
  FakeParlenAnalyticsService parlenAnalytics;
  FakeParlenAssetsService assets;
  FakeParlenPrivacyService privacy;
  FakeParlenAppConfiguration configuration;
  FakeParlenPlayerCommService playerComm;
  FakeParlenLiveOpsCalendar calendar;
  FakeAppTrackingService tracking;
  FakeAnalyticsInstaller analyticsInstaller;
  FakeZorvikParlenInstaller parlenInstaller;
};

}  // namespace duz::test
