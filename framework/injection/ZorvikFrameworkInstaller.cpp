/*
 * Installs some service groups directly and others through contracts looked up in the container
 * while it is being filled. The lookup happens once, so a contract has to be bound before this
 * installer runs.
 */
#include "framework/injection/ZorvikFrameworkInstaller.h"

#include "engine/core/Log.h"
#include "engine/di/DiContainer.h"
#include "framework/common/ExpBackoff.h"
#include "framework/notification/NotificationInstaller.h"
#include "framework/rating/RatingInstaller.h"
#include "framework/services/IAnalyticsInstaller.h"
#include "framework/services/IZorvikParlenInstaller.h"

namespace RuzaduVaved::Framework {

namespace {
// Contract is the type looked up, and name serves only the warning text. A missing binding does
// not throw, so the installers after it still run.
template <class Contract>
void InstallBound(engine::DiContainer& container, const char* name) {
  if (Contract* installer = container.TryResolve<Contract>()) {
    container.Install(*installer);
  } else {
    engine::Log::Warning(std::string("[ZorvikFrameworkInstaller] No ") + name + " is bound: its services are missing");
  }
}
}  // namespace

void ZorvikFrameworkInstaller::InstallBindings(engine::DiContainer& container) {
  container.Bind<Common::ExpBackoff>().AsTransient();
  container.Install<Rating::RatingInstaller>();
  container.Install<Notification::NotificationInstaller>();
  InstallBound<Backend::IZorvikParlenInstaller>(container, "ZorvikParlenInstaller");
  InstallBound<Analytics::IAnalyticsInstaller>(container, "AnalyticsInstaller");
}

}  // namespace RuzaduVaved::Framework
