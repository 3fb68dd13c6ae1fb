#pragma once

#include "content/FirstSceneContent.h"

namespace content {

// Registers every scene, template and data asset of the game (once per process).
void RegisterAll();

// Loads the first scene; the program calls this once the engine runs.
void Boot();

}  // namespace content
