#include "content/FrameworkServicesContent.h"

#include "engine/di/DiContainer.h"

namespace content {

void BindFrameworkServices(engine::DiContainer& container) {
  // Each layer adds one line here, for example
  //   container.Bind<Analytics::IAnalyticsInstaller>().To<Analytics::AnalyticsInstaller>().AsSingle();
  (void)container;
}

}  // namespace content
