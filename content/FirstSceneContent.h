#pragma once

namespace content {

// The first scene: the loading screen, and the framework injector that makes the framework object.
// Its name is the one the framework's update gate looks for.
inline constexpr const char* kFirstScene = "Scenes/ZorvikMainScene";

void RegisterFirstScene();

}  // namespace content
