#pragma once

namespace engine {
class Canvas;
}  // namespace engine

namespace content {

// Object names the autoplay bot and the tests look for.
inline constexpr const char* kPlayButton = "Play Button";
inline constexpr const char* kContinueButton = "Continue Button";
inline constexpr const char* kRetryButton = "Retry Button";
inline constexpr const char* kSkipButton = "Skip Button";
inline constexpr const char* kPauseButton = "Pause Button";
inline constexpr const char* kResumeButton = "Resume Button";
inline constexpr const char* kPauseSettingsButton = "Pause Settings Button";
inline constexpr const char* kProfileButton = "Profile Button";

// For the game scene: the menu service on the menu canvas (the canvas of the panel service) and
// the five menus of the game states under it, hidden until the game service shows them.
void AddMenus(engine::Canvas* canvas);

}  // namespace content
