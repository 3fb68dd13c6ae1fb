#pragma once

#include "core/audio/MusicService.h"
#include "ui/buttons/SettingToggleButton.h"

namespace RuzaduVaved {

// Switches the player's music on and off.
class ToggleMusicButton
    : public SettingToggleButton<MusicSystem::MusicService, &MusicSystem::MusicService::IsMusicEnabled,
                                 &MusicSystem::MusicService::IsMusicEnabled> {};

}  // namespace RuzaduVaved
