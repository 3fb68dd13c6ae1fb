/*
 * Binds shared services where the container lacks them, then builds the framework object during
 * installation instead of waiting for a first request. Both factories are bound before they are
 * resolved from the same container, so the handler exists by the time InstallBindings returns.
 */
#include "framework/injection/ZorvikFrameworkInjectorInstaller.h"

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/di/DiException.h"
#include "engine/di/SignalBusInstaller.h"
#include "framework/popup/ZorvikPopupOnCloseSignal.h"
#include "framework/settings/ZorvikFrameworkSettings.h"

namespace RuzaduVaved::Framework {

void ZorvikFrameworkInjectorInstaller::InstallBindings(engine::DiContainer& container) {
  if (!container.HasBinding<engine::SignalBus>()) container.Install<engine::SignalBusInstaller>();
  if (!container.HasBinding<Settings::ZorvikFrameworkSettings>()) {
    // A copy, so that remote values written into it never touch the asset.
    auto settings = engine::Resources::LoadCopy<Settings::ZorvikFrameworkSettings>(kSettingsResource);
    // The exception leaves before the factories are bound, so without the settings resource no
    // framework object is made.
    if (!settings) throw engine::DiException(std::string("No resource '") + kSettingsResource + "'");
    container.Bind<Settings::ZorvikFrameworkSettings>().FromInstance(std::move(settings));
  }
  container.DeclareSignal<Popup::ZorvikPopupOnCloseSignal>();
  container.BindFactory<Factory>(zorvikFrameworkTemplate);
  container.BindFactory<SdkObjectFactory>(gameAnalyticsTemplate);

  ZorvikFrameworkHandler* handler = container.Resolve<Factory>()->Create();
  // An invalid analytics template only skips the host object; the handler has been made by then
  // and stays.
  if (gameAnalyticsTemplate.IsValid()) {
    SdkObjectCreator* host = container.Resolve<SdkObjectFactory>()->Create(gameAnalyticsTemplate);
    host->gameObject()->SetActive(true);
    host->transform()->SetParent(handler->transform(), false);
  }
}

}  // namespace RuzaduVaved::Framework
