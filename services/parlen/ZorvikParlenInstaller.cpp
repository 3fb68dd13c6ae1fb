/*
 * Registers the back-end services with the container and builds none of them by hand.
 * ParlenSessionService, for one, states its interfaces and constructor arguments in two public
 * tuples, which must stay in step with its base classes and its constructor. The settings and
 * backoff headers are here because the session's header only forward-declares those two types, and
 * this code gives the templates below their full definitions.
 */
#include "services/parlen/ZorvikParlenInstaller.h"

#include "engine/di/DiContainer.h"
#include "framework/common/ExpBackoff.h"
#include "framework/settings/ZorvikFrameworkSettings.h"
#include "services/parlen/ParlenAnalyticsService.h"
#include "services/parlen/ParlenAppConfiguration.h"
#include "services/parlen/ParlenAppTransparencyService.h"
#include "services/parlen/ParlenAssetsService.h"
#include "services/parlen/ParlenHandler.h"
#include "services/parlen/ParlenLiveOpsCalendar.h"
#include "services/parlen/ParlenPlayerCommService.h"
#include "services/parlen/ParlenPrivacyService.h"
#include "services/parlen/ParlenSessionService.h"

namespace RuzaduVaved::Framework::Backend {

void ZorvikParlenInstaller::InstallBindings(engine::DiContainer& container) {
  container.BindInterfacesAndSelfTo<ParlenHandler>().AsSingle();
  container.BindInterfacesAndSelfTo<ParlenSessionService>().AsSingle();
  container.BindInterfacesAndSelfTo<ParlenAnalyticsService>().AsSingle();
  container.BindInterfacesAndSelfTo<ParlenAppConfiguration>().AsSingle();
  container.BindInterfacesAndSelfTo<ParlenPrivacyService>().AsSingle();
  container.BindInterfacesAndSelfTo<ParlenAppTransparencyService>().AsSingle();
  container.BindInterfacesAndSelfTo<ParlenAssetsService>().AsSingle();
  container.BindInterfacesAndSelfTo<ParlenPlayerCommService>().AsSingle();
  container.BindInterfacesAndSelfTo<ParlenLiveOpsCalendar>().AsSingle();
}

}  // namespace RuzaduVaved::Framework::Backend
