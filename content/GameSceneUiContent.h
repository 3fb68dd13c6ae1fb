#pragma once

namespace engine {
class Canvas;
class GameObject;
class Transform;
}  // namespace engine

namespace RuzaduVaved {
class ToggleSettingsButton;
}

namespace content {

// The settings strip in the screen's top-left corner: a round gear button whose arrow turns as
// the strip drops open, showing the sound, music and vibration switches; it folds back by itself.
RuzaduVaved::ToggleSettingsButton* BuildSettingsStrip(engine::Transform* parent);

// For the game scene: the settings strip on `canvas`, and the UI's debug options on `services`.
void AddGameSceneUi(engine::Canvas* canvas, engine::GameObject* services);

}  // namespace content
