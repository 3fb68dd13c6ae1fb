/*
 * Asks the PopupService for a new settings popup on each click, so two clicks open two; without
 * the service nothing happens.
 */
#include "ui/popups/SettingsButtonHandler.h"

#include "core/registry/Zorvik.h"
#include "ui/popups/PopupService.h"
#include "ui/popups/SettingsPopup.h"

namespace RuzaduVaved::StandardUiComponents {

void SettingsButtonHandler::OnSettingsButtonClick() {
  if (auto* popups = Zorvik::GetService<PopupSystem::PopupService>()) popups->Show<PopupSystem::SettingsPopup>();
}

}  // namespace RuzaduVaved::StandardUiComponents
