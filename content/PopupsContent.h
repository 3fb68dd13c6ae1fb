#pragma once

namespace engine {
class Canvas;
}  // namespace engine

namespace content {

// Object names the autoplay bot and the tests look for.
inline constexpr const char* kVipPlayButton = "VIP Play Button";
inline constexpr const char* kLoseItButton = "Lose It Button";
inline constexpr const char* kCloseButton = "Close Button";
inline constexpr const char* kBackButton = "Back Button";

// For the game scene: the popup canvas above the menus, inside the menu canvas, with the popup
// service and its templates (no internet, settings, VIP level, profile, loading, transition).
void AddPopups(engine::Canvas* canvas);

}  // namespace content
