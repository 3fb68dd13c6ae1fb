#pragma once

namespace content {

inline constexpr const char* kFrameworkSettingsResource = "ZorvikFrameworkSettings";
inline constexpr const char* kFrameworkSettingsFile = "ZorvikFrameworkSettings.json";

// Registers the framework settings asset, read from its JSON file in the content folder.
void RegisterFrameworkSettings();

}  // namespace content
