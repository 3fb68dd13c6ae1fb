/*
 * Binds three installer contracts to their classes in the container it is given; the first scene
 * passes this function to its injector object.
 */
#include "content/FrameworkServicesContent.h"

#include "engine/di/DiContainer.h"
#include "services/ads/installers/AdServiceInstaller.h"
#include "services/analytics/AnalyticsInstaller.h"
#include "services/parlen/ZorvikParlenInstaller.h"

namespace content {

void BindFrameworkServices(engine::DiContainer& container) {
  // Each layer adds one line here.
  using namespace RuzaduVaved::Framework;
  // AsSingle keeps one installer object per binding, so repeated requests to the container get the
  // same one.
  container.Bind<Ads::Installers::IAdServiceInstaller>().To<Ads::Installers::AdServiceInstaller>().AsSingle();
  container.Bind<Backend::IZorvikParlenInstaller>().To<Backend::ZorvikParlenInstaller>().AsSingle();
  container.Bind<Analytics::IAnalyticsInstaller>().To<Analytics::AnalyticsInstaller>().AsSingle();
}

}  // namespace content
