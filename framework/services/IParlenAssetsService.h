#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/backend/Assets.h"

namespace RuzaduVaved::Framework::Backend {

// The back-end's remote assets as the framework reaches it. The loads give true on success.
class IParlenAssetsService {
 public:
  using MetadataMap = ::Parlen::Assets::MetadataMap;
  using PathMap = ::Parlen::Assets::PathMap;
  using Names = ::Parlen::Assets::Names;
  using MetadataCallback = std::function<void(const MetadataMap&)>;
  using LoadCallback = std::function<void(const PathMap&)>;
  // requested names, missing or failed names, the code and a message
  using ErrorCallback = std::function<void(const Names&, const Names&, ::Parlen::Assets::ErrorCode, const std::string&)>;
  // downloaded so far, still loading, total and loaded bytes
  using ProgressCallback = std::function<void(const PathMap&, const Names&, double, double)>;

  virtual ~IParlenAssetsService() = default;
  // Fetches the metadata (retried by itself after a failure).
  virtual engine::Task<> Init() = 0;
  virtual bool IsReady() = 0;
  virtual bool IsMetaDataFetched() = 0;
  virtual engine::Task<bool> LoadMetaData(MetadataCallback onSuccess, ErrorCallback onError,
                                          engine::CancellationToken cancellationToken) = 0;
  virtual engine::Task<bool> Load(Names assets, LoadCallback onSuccess, ErrorCallback onError,
                                  ProgressCallback onProgress, engine::CancellationToken cancellationToken) = 0;
  virtual engine::Task<bool> LoadAll(LoadCallback onSuccess, ErrorCallback onError, ProgressCallback onProgress,
                                     engine::CancellationToken cancellationToken) = 0;
  virtual MetadataMap GetMetaData() = 0;
  virtual Names GetNames() = 0;
  // The local file of a downloaded asset; nothing when there is none.
  virtual std::optional<std::string> GetPath(const std::string& assetName) = 0;
};

}  // namespace RuzaduVaved::Framework::Backend
