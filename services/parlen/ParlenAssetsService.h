#pragma once

#include <memory>
#include <optional>
#include <string>
#include <tuple>

#include <nlohmann/json.hpp>

#include "engine/di/IDisposable.h"
#include "framework/services/IParlenAssetsService.h"

namespace RuzaduVaved::Framework {
namespace Settings {
class ZorvikFrameworkSettings;
}
namespace Common {
class ExpBackoff;
}
}  // namespace RuzaduVaved::Framework

namespace RuzaduVaved::Framework::Backend {

class ParlenSessionService;

// Files the back-end hosts: the list with their metadata (cached in the preferences, loaded
// again through the retry timer until a load succeeds), downloads on request with progress, and
// the local path of a downloaded file. A failed or cancelled load gives false and logs.
class ParlenAssetsService : public IParlenAssetsService, public engine::IDisposable {
 public:
  using Interfaces = std::tuple<IParlenAssetsService, engine::IDisposable>;
  using ConstructorArgs = std::tuple<Settings::ZorvikFrameworkSettings*, ParlenSessionService*, Common::ExpBackoff*>;
  static inline const std::string TAG = "ParlenAssets";
  static constexpr const char* kCacheKey = "ParlenAssets.Cache.save";

  ParlenAssetsService(Settings::ZorvikFrameworkSettings* settings, ParlenSessionService* sessionService,
                      Common::ExpBackoff* backoff);
  ~ParlenAssetsService() override;

  // Waits for the session without a limit, makes the client object and starts a metadata load.
  engine::Task<> Init() override;
  bool IsReady() override { return isReady; }
  bool IsMetaDataFetched() override { return isMetaDataFetched; }
  engine::Task<bool> LoadMetaData(MetadataCallback onSuccess, ErrorCallback onError,
                                  engine::CancellationToken cancellationToken) override;
  engine::Task<bool> Load(Names assets, LoadCallback onSuccess, ErrorCallback onError, ProgressCallback onProgress,
                          engine::CancellationToken cancellationToken) override;
  engine::Task<bool> LoadAll(LoadCallback onSuccess, ErrorCallback onError, ProgressCallback onProgress,
                             engine::CancellationToken cancellationToken) override;
  MetadataMap GetMetaData() override { return AssetsMetaDatas(); }
  Names GetNames() override;
  std::optional<std::string> GetPath(const std::string& assetName) override;
  void Dispose() override;

  // The metadata: the cache until a load succeeds. Writing stores it at once.
  const MetadataMap& AssetsMetaDatas();
  void AssetsMetaDatas(MetadataMap metadata);
  const std::optional<Names>& MissingAssets() const { return missingAssets; }

  static nlohmann::ordered_json ToJson(const MetadataMap& metadata);
  // Throws on a document that is not such a map.
  static MetadataMap FromJson(const nlohmann::ordered_json& json);

 private:
  struct Outcome;
  void TryLoadMetaDataAfterInit();
  void RetryLater();

  Settings::ZorvikFrameworkSettings* settings;
  ParlenSessionService* sessionService;
  Common::ExpBackoff* backoff;
  std::unique_ptr<::Parlen::Assets> assets;
  bool isReady = false;
  bool isMetaDataFetched = false;
  bool retryPending = false;
  std::optional<MetadataMap> assetsMetaDatas;
  std::optional<Names> missingAssets;
  std::shared_ptr<bool> alive = std::make_shared<bool>(true);
};

}  // namespace RuzaduVaved::Framework::Backend
