#pragma once

namespace engine {
class Camera;
class Canvas;
class GameObject;
}  // namespace engine

namespace content {

inline constexpr const char* kGameScene = "Scenes/ZorvikGameScene";

// What the sections of the game scene build on.
struct GameSceneParts {
  engine::Camera* camera = nullptr;       // the main camera of the world
  engine::GameObject* services = nullptr;  // the object of the game scene's services
  engine::Canvas* canvas = nullptr;       // the menu canvas, with the panel service
};

// The scene reloaded for every level: its services (game, level, panels and what the other
// parts of the game add), the world's camera and the canvas with the menus and the loading
// panel. The builder runs its sections in order; a part of the game adds its own section, a
// function of its own file, to the list in GameSceneContent.cpp.
void RegisterGameScene();

}  // namespace content
