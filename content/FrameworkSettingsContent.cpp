/*
 * Registers a factory that fills the framework settings from a JSON text and returns a settings
 * object in every case, with errors going to the log.
 */
#include "content/FrameworkSettingsContent.h"

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "framework/settings/ZorvikFrameworkSettings.h"

namespace content {

void RegisterFrameworkSettings() {
  engine::Resources::Register(kFrameworkSettingsResource, [] {
    using RuzaduVaved::Framework::Settings::ZorvikFrameworkSettings;
    auto settings = std::make_shared<ZorvikFrameworkSettings>();
    auto text = engine::Resources::LoadText(kFrameworkSettingsFile);
    if (!text) {
      engine::Log::Error(std::string(kFrameworkSettingsFile) + " is missing; the framework settings keep their defaults");
      return settings;
    }
    std::vector<std::string> problems;
    // Problems are collected, not thrown: each is logged with the file's name, and the settings
    // are returned as ReadJson left them.
    settings->ReadJson(*text, problems);
    for (const auto& problem : problems) engine::Log::Error(std::string(kFrameworkSettingsFile) + ": " + problem);
    return settings;
  });
}

}  // namespace content
