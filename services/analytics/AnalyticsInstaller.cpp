/*
 * Registers the analytics services with the container, each as one shared instance. Those bound
 * with BindInterfacesAndSelfTo can be resolved through their interfaces as well as by their own
 * type; the day-index tracker, FacebookWrapper and FirebaseAnalyticsWrapper are bound by concrete
 * type alone.
 */
#include "services/analytics/AnalyticsInstaller.h"

#include "engine/di/DiContainer.h"
#include "framework/settings/ZorvikFrameworkSettings.h"
#include "services/analytics/DayIndexTracker.h"
#include "services/analytics/FacebookWrapper.h"
#include "services/analytics/FirebaseAnalyticsWrapper.h"
#include "services/analytics/FirebaseAppWrapper.h"
#include "services/analytics/FirebaseCrashlyticsWrapper.h"
#include "services/analytics/GameAnalyticsWrapper.h"
#include "services/analytics/ZorvikAnalytics.h"
#include "services/parlen/ParlenAnalyticsService.h"

namespace RuzaduVaved::Framework::Analytics {

void AnalyticsInstaller::InstallBindings(engine::DiContainer& container) {
  container.Bind<DayIndexTracker>().AsSingle();
  container.Bind<FacebookWrapper>().AsSingle();
  container.BindInterfacesAndSelfTo<GameAnalyticsWrapper>().AsSingle();
  container.Bind<FirebaseAnalyticsWrapper>().AsSingle();
  container.BindInterfacesAndSelfTo<FirebaseCrashlyticsWrapper>().AsSingle();
  container.BindInterfacesAndSelfTo<FirebaseAppWrapper>().AsSingle();
  container.BindInterfacesAndSelfTo<ZorvikAnalytics>().AsSingle();
}

}  // namespace RuzaduVaved::Framework::Analytics
