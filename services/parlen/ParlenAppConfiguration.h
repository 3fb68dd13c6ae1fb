#pragma once

#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/async/CompletionSource.h"
#include "engine/backend/AppConfiguration.h"
#include "engine/di/IDisposable.h"
#include "framework/services/IParlenAppConfiguration.h"

namespace RuzaduVaved::Framework::Settings {
class ZorvikFrameworkSettings;
}

namespace RuzaduVaved::Framework::Backend {

class ParlenSessionService;

// The game's remote configuration: fetched once per run, every member written into the
// framework settings by its remote key, cached for runs without an answer. Text that cannot be
// applied is never cached: the previous cache is applied in its place. An answer that comes
// after the fetch's time-out is still applied.
class ParlenAppConfiguration : public IParlenAppConfiguration, public engine::IDisposable {
 public:
  using Interfaces = std::tuple<IParlenAppConfiguration, engine::IDisposable>;
  using ConstructorArgs = std::tuple<ParlenSessionService*, Settings::ZorvikFrameworkSettings*>;
  static inline const std::string TAG = "ParlenAppConfiguration";
  static constexpr const char* kCacheKey = "ParlenAppConfiguration.Cache.save";
  static constexpr float kFetchTimeoutSeconds = 8.0f;

  ParlenAppConfiguration(ParlenSessionService* sessionService, Settings::ZorvikFrameworkSettings* settings);
  ~ParlenAppConfiguration() override;

  // Fails only when the cache it falls back to cannot be applied.
  engine::Task<> Init() override;
  void Dispose() override;

  const nlohmann::ordered_json& ConfigDictionary() const { return configDictionary; }

  // Writes every member of the text into the settings; throws (after logging) on text that is no
  // JSON object or a value its field cannot take.
  void Apply(const std::string& configuration);
  // The cached text, when there is one.
  void ApplyCache();

 private:
  engine::Task<> Fetch();
  bool HasAccessToken() const;
  void OnFetched(const ::Parlen::AppConfiguration::ConfigurationDetails& details);

  ParlenSessionService* sessionService;
  Settings::ZorvikFrameworkSettings* settings;
  std::unique_ptr<::Parlen::AppConfiguration> appConfiguration;
  nlohmann::ordered_json configDictionary = nlohmann::ordered_json::object();
  engine::CompletionSource<> pending;
  std::shared_ptr<bool> alive = std::make_shared<bool>(true);
};

}  // namespace RuzaduVaved::Framework::Backend
