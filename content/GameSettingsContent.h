#pragma once

namespace content {

// The game settings asset, resource "ZorvikSettings".
void RegisterGameSettings();

}  // namespace content
