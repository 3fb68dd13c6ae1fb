#pragma once

#include "core/audio/SoundService.h"
#include "ui/buttons/SettingToggleButton.h"

namespace RuzaduVaved {

// Switches the player's sound effects on and off.
class ToggleSoundButton
    : public SettingToggleButton<SoundSystem::SoundService, &SoundSystem::SoundService::IsSoundEnabled,
                                 &SoundSystem::SoundService::IsSoundEnabled> {};

}  // namespace RuzaduVaved
