#include "services/parlen/ZorvikParlenInstaller.h"

#include "engine/di/DiContainer.h"
#include "framework/common/ExpBackoff.h"
#include "framework/settings/ZorvikFrameworkSettings.h"
#include "services/parlen/ParlenAnalyticsService.h"
#include "services/parlen/ParlenHandler.h"
#include "services/parlen/ParlenSessionService.h"

namespace RuzaduVaved::Framework::Backend {

void ZorvikParlenInstaller::InstallBindings(engine::DiContainer& container) {
  container.BindInterfacesAndSelfTo<ParlenHandler>().AsSingle();
  container.BindInterfacesAndSelfTo<ParlenSessionService>().AsSingle();
  container.BindInterfacesAndSelfTo<ParlenAnalyticsService>().AsSingle();
}

}  // namespace RuzaduVaved::Framework::Backend
