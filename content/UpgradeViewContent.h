#pragma once

namespace engine {
class Camera;
class Canvas;
}  // namespace engine

namespace content {

// The layer the upgrade view's character, its camera's view and its close-ups are on; the main
// camera leaves it out.
inline constexpr int kPortraitLayer = 8;

// The upgrade view (the wardrobe) of the game scene: the portrait service with its studio light,
// render camera and view camera far from the field, the render character's template, and the
// upgrade menu on the menu canvas with its tabs, item rows, skin strip and five upgrade buttons.
void AddUpgradeView(engine::Camera* mainCamera, engine::Canvas* canvas);

}  // namespace content
