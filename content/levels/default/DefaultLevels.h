#pragma once

namespace content::levels {

// The level setup asset: a pool of the default levels (mini games that a tap ends) and the
// fallback set; remote configuration picks and orders them.
inline constexpr const char* kDefaultLevelSetup = "DefaultLevelSetup";
// The fitness levels of the home menu's daily fitness button.
inline constexpr const char* kDefaultFitnessLevels = "DefaultFitnessLevels";
// The one default level that is a scene of its own.
inline constexpr const char* kStadiumScene = "Levels/DefaultStadium";

// Registers the setup asset and the stadium level's scene.
void RegisterDefaultLevels();

}  // namespace content::levels
