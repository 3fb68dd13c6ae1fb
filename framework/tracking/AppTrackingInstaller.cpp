/*
 * Makes the container hand out one shared AppTrackingService, so the state of a waiting prompt
 * exists only once.
 */
#include "framework/tracking/AppTrackingInstaller.h"

#include "framework/tracking/AppTrackingService.h"

namespace RuzaduVaved::Framework::AppTracking {

void AppTrackingInstaller::InstallBindings(engine::DiContainer& container) {
  container.BindInterfacesTo<AppTrackingService>().AsSingle();
}

}  // namespace RuzaduVaved::Framework::AppTracking
