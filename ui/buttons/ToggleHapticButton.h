#pragma once

#include "core/application/DataService.h"
#include "ui/buttons/SettingToggleButton.h"

namespace RuzaduVaved {

// Switches the player's haptics on and off.
class ToggleHapticButton
    : public SettingToggleButton<DataSystem::DataService, &DataSystem::DataService::IsHapticEnabled,
                                 &DataSystem::DataService::IsHapticEnabled> {};

}  // namespace RuzaduVaved
