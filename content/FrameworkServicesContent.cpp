#include "content/FrameworkServicesContent.h"

#include "engine/di/DiContainer.h"
#include "services/ads/installers/AdServiceInstaller.h"

namespace content {

void BindFrameworkServices(engine::DiContainer& container) {
  // Each layer adds one line here, for example
  //   container.Bind<Analytics::IAnalyticsInstaller>().To<Analytics::AnalyticsInstaller>().AsSingle();
  using namespace RuzaduVaved::Framework;
  container.Bind<Ads::Installers::IAdServiceInstaller>().To<Ads::Installers::AdServiceInstaller>().AsSingle();
}

}  // namespace content
