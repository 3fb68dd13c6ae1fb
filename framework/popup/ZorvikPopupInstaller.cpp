/*
 * Readies the container for popups by declaring their close signal and binding both factories as
 * single instances. The signal bus must be bound beforehand, since it is resolved during
 * installation.
 */
#include "framework/popup/ZorvikPopupInstaller.h"

#include "engine/di/DiContainer.h"
#include "framework/popup/ZorvikPopup.h"
#include "framework/popup/ZorvikPopupFactory.h"
#include "framework/popup/ZorvikPopupOnCloseSignal.h"

namespace RuzaduVaved::Framework::Popup::Installers {

void ZorvikPopupInstaller::InstallBindings(engine::DiContainer& container) {
  auto* bus = container.Resolve<engine::SignalBus>();
  // The check lets this installer run where the signal is already declared.
  if (!bus->IsDeclared<ZorvikPopupOnCloseSignal>()) bus->DeclareSignal<ZorvikPopupOnCloseSignal>();
  container.Bind<ZorvikPopupFactory>().AsSingle();
  container.Bind<ZorvikPopup::Factory>().AsSingle();
}

}  // namespace RuzaduVaved::Framework::Popup::Installers
