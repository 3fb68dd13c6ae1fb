#pragma once

namespace content {

inline constexpr const char* kMainScene = "Scenes/MainScene";

// The scene of the services that live for the whole run: application, data and the scene stack,
// which loads the game scene.
void RegisterMainScene();

}  // namespace content
