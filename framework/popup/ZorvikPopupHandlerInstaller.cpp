/*
 * Registers what the popup handler needs, its settings, the close signal and the factories, along
 * with the handler itself.
 */
#include "framework/popup/ZorvikPopupHandlerInstaller.h"

#include "engine/di/DiContainer.h"
#include "framework/popup/ZorvikPopupInstaller.h"

namespace RuzaduVaved::Framework::Popup::Installers {

void ZorvikPopupHandlerInstaller::OnCloned(const engine::CloneMap& map) {
  popupHandlerSettings.transform = map.Remap(popupHandlerSettings.transform.get());
}

void ZorvikPopupHandlerInstaller::InstallBindings(engine::DiContainer& container) {
  // Binds the address of this component's own member, so the component must outlive the handler
  // that uses it.
  container.Bind<ZorvikPopupHandler::Settings>().FromInstance(&popupHandlerSettings);
  container.Install<ZorvikPopupInstaller>();
  container.Bind<ZorvikPopupHandler>().AsSingle();
}

}  // namespace RuzaduVaved::Framework::Popup::Installers
