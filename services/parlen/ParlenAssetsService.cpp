/*
 * Loads asset metadata and asset files through a client built on the session, and keeps the latest
 * metadata in PlayerPrefs. Init waits for the session, creates the client and starts a metadata
 * load nobody waits for. A failed metadata load schedules a retry through the backoff, and a
 * successful one stops it. The client answers by callbacks, which set a shared Outcome that the
 * load coroutines wait on. Loads need isReady, whereas names and metadata can be read from the
 * cache earlier.
 */
#include "services/parlen/ParlenAssetsService.h"

#include <exception>
#include <stdexcept>

#include "engine/async/Run.h"
#include "engine/async/Waits.h"
#include "engine/core/Format.h"
#include "engine/core/Invariant.h"
#include "engine/platform/PlayerPrefs.h"
#include "framework/common/ExpBackoff.h"
#include "framework/common/ZorvikLog.h"
#include "services/parlen/ParlenSessionService.h"

namespace RuzaduVaved::Framework::Backend {

namespace {
using Common::ZorvikLog;
using Json = nlohmann::ordered_json;

// Invalid UTF-8 in a name is replaced, where dump would otherwise throw in the middle of a client
// callback.
std::string Dump(const Json& json) { return json.dump(-1, ' ', false, Json::error_handler_t::replace); }

Json Paths(const ::Parlen::Assets::PathMap& paths) {
  Json out = Json::object();
  for (const auto& [name, path] : paths) out[name] = path;
  return out;
}
}  // namespace

// Links a client callback to the coroutine waiting for it. Both hold it by shared_ptr, so a
// callback that comes after a cancelled wait still writes to live memory. `done` is set by success
// and failure alike, `succeeded` by success alone.
struct ParlenAssetsService::Outcome {
  bool done = false;
  bool succeeded = false;

  // Waits until a callback came; a cancelled wait gives false and is logged, never raised.
  static engine::Task<bool> Await(std::shared_ptr<Outcome> outcome, engine::CancellationToken cancellationToken) {
    try {
      auto came = [outcome] { return outcome->done; };
      co_await engine::WaitUntil(came, cancellationToken);
    } catch (const std::exception& e) {
      ZorvikLog::LogW(TAG, std::string("Something went wrong: ") + e.what());
      co_return false;
    }
    co_return outcome->succeeded;
  }
};

ParlenAssetsService::ParlenAssetsService(Settings::ZorvikFrameworkSettings* settings_,
                                         ParlenSessionService* sessionService_, Common::ExpBackoff* backoff_)
    : settings(settings_), sessionService(sessionService_), backoff(backoff_) {
  // The backoff keeps this action and may run it after the service is gone; the weak pointer then
  // stops it. `backoff` itself is used here without a test, so it must not be null.
  std::weak_ptr<bool> weak = alive;
  backoff->Init(
      [this, weak] {
        if (!weak.lock()) return;
        // Cleared before the new load starts: if that load fails too, RetryLater must find the
        // flag down, or it would return without scheduling the next try.
        retryPending = false;
        TryLoadMetaDataAfterInit();
      },
      "TryLoadMetaDataAfterInit");
}

ParlenAssetsService::~ParlenAssetsService() { *alive = false; }

Json ParlenAssetsService::ToJson(const MetadataMap& metadata) {
  Json out = Json::object();
  for (const auto& [name, info] : metadata) {
    // FromJson reads these same member names. A name changed on one side only would make the field
    // come back as its default.
    out[name] = Json{{"Name", info.Name}, {"Hash", info.Hash}, {"CdnUrl", info.CdnUrl}, {"Size", info.Size},
                     {"Modified", info.Modified}};
  }
  return out;
}

IParlenAssetsService::MetadataMap ParlenAssetsService::FromJson(const Json& json) {
  if (!json.is_object()) throw std::invalid_argument("the asset metadata is no JSON object");
  MetadataMap out;
  for (const auto& [name, item] : json.items()) {
    if (!item.is_object()) throw std::invalid_argument("the metadata of " + name + " is no JSON object");
    ::Parlen::Assets::AssetInfo info;
    // value() gives the default for a missing member but throws when the member has another kind,
    // so one bad entry makes the whole map fail.
    info.Name = item.value("Name", std::string());
    info.Hash = item.value("Hash", std::string());
    info.CdnUrl = item.value("CdnUrl", std::string());
    info.Size = item.value("Size", std::int64_t{0});
    info.Modified = item.value("Modified", std::int64_t{0});
    out[name] = std::move(info);
  }
  return out;
}

// Reads the cache on the first call only and answers from memory afterwards. The reference points
// into the member, so its contents change when new metadata is stored.
const IParlenAssetsService::MetadataMap& ParlenAssetsService::AssetsMetaDatas() {
  if (!assetsMetaDatas) {
    try {
      assetsMetaDatas = FromJson(Json::parse(engine::PlayerPrefs::GetString(kCacheKey, "{}")));
    } catch (const std::exception& e) {
      ZorvikLog::LogW(TAG, std::string("The cached asset metadata cannot be read, starting without it: ") + e.what());
      // The empty map is kept as the loaded state, so the unreadable text is not parsed again on
      // each call.
      assetsMetaDatas = MetadataMap();
    }
  }
  return *assetsMetaDatas;
}

void ParlenAssetsService::AssetsMetaDatas(MetadataMap metadata) {
  assetsMetaDatas = std::move(metadata);
  engine::PlayerPrefs::SetString(kCacheKey, Dump(ToJson(*assetsMetaDatas)));
  // Flushes at once, so the metadata does not depend on a later save of the preferences.
  engine::PlayerPrefs::Save();
}

engine::Task<> ParlenAssetsService::Init() {
  ParlenSessionService* session = sessionService;
  auto sessionReady = [session] { return session && session->IsReady(); };
  co_await engine::WaitUntil(sessionReady);
  // Tested after the wait, because another Init may have finished while this one was waiting; a
  // second client would replace the one in use.
  if (isReady) co_return;
  try {
    if (assets) assets->Dispose();
    assets = std::make_unique<::Parlen::Assets>(*sessionService->Session(), true);
  } catch (const std::exception& e) {
    ZorvikLog::LogE(TAG, std::string("Failed to initialize Parlen Assets: ") + e.what());
    throw;
  }
  // Must be set before the load below, which returns false while isReady is false.
  isReady = true;
  TryLoadMetaDataAfterInit();
}

// Detached, as nobody needs the result: LoadMetaData's own callbacks store the metadata or
// schedule the next try.
void ParlenAssetsService::TryLoadMetaDataAfterInit() { engine::RunDetached(LoadMetaData({}, {}, {})); }

void ParlenAssetsService::RetryLater() {
  // A load of the game's own may fail while a retry waits: one retry is enough.
  if (retryPending) return;
  retryPending = true;
  engine::RunDetached(backoff->Restart());
}

engine::Task<bool> ParlenAssetsService::LoadMetaData(MetadataCallback onSuccess, ErrorCallback onError,
                                                     engine::CancellationToken cancellationToken) {
  // This early return calls neither callback and schedules no retry; the caller learns of it only
  // by the false result.
  if (!isReady || !assets) {
    ZorvikLog::LogW(TAG, "Assets service not ready yet!");
    co_return false;
  }
  auto outcome = std::make_shared<Outcome>();
  std::weak_ptr<bool> weak = alive;
  assets->LoadMetadata(
      [this, weak, outcome, onSuccess](const MetadataMap& metadata) {
        // Set before the `alive` test, so a coroutine still waiting on the outcome can finish even
        // when the service is gone.
        outcome->done = outcome->succeeded = true;
        if (!weak.lock()) return;
        // Stored before onSuccess runs, so a callback that calls GetNames() already sees the new
        // names.
        AssetsMetaDatas(metadata);
        if (onSuccess) onSuccess(metadata);
        missingAssets.reset();
        // The success may come from a load of the game's own while a retry is waiting. That retry
        // is now needless, and lowering the flag lets a later failure schedule a new one.
        backoff->Stop();
        retryPending = false;
        isMetaDataFetched = true;
        ZorvikLog::Log(TAG, "Assets metadata download succeeded!");
        ZorvikLog::Log(TAG, "Assets metadata downloaded: " + Dump(ToJson(metadata)));
      },
      [this, weak, outcome, onError](const Names& requested, const Names& missing, ::Parlen::Assets::ErrorCode code,
                                     const std::string& message) {
        outcome->done = true;
        if (!weak.lock()) return;
        if (onError) onError(requested, missing, code, message);
        missingAssets = missing;
        // The retry runs with empty callbacks, so this caller's onSuccess and onError are not
        // called for it.
        RetryLater();
        ZorvikLog::LogW(TAG, "Assets metadata download failed!");
        ZorvikLog::LogW(TAG, "Assets metadata requested: " + Dump(Json(requested)));
        ZorvikLog::LogW(TAG, "Assets metadata failed: " + Dump(Json(missing)));
      });
  // The token ends only this wait. The client is not told, so its callbacks still store the
  // metadata or schedule a retry after a cancellation.
  co_return co_await Outcome::Await(outcome, std::move(cancellationToken));
}

engine::Task<bool> ParlenAssetsService::Load(Names names, LoadCallback onSuccess, ErrorCallback onError,
                                             ProgressCallback onProgress, engine::CancellationToken cancellationToken) {
  if (!isReady || !assets) {
    ZorvikLog::LogW(TAG, "Assets service not ready yet!");
    co_return false;
  }
  // The callbacks below use the outcome and the caller's functions but no member of the service,
  // so they need no `alive` test. Unlike a metadata load, a failed load of files is not retried.
  auto outcome = std::make_shared<Outcome>();
  assets->Load(
      names,
      [outcome, onSuccess](const PathMap& paths) {
        outcome->done = outcome->succeeded = true;
        ZorvikLog::Log(TAG, "Assets download succeeded!");
        ZorvikLog::Log(TAG, "Assets downloaded: " + Dump(Paths(paths)));
        if (onSuccess) onSuccess(paths);
      },
      [outcome, onError](const Names& requested, const Names& failed, ::Parlen::Assets::ErrorCode code,
                         const std::string& message) {
        outcome->done = true;
        ZorvikLog::LogW(TAG, "Assets download failed!");
        ZorvikLog::LogW(TAG, "Assets requested: " + Dump(Json(requested)));
        ZorvikLog::LogW(TAG, "Assets failed: " + Dump(Json(failed)));
        ZorvikLog::LogW(TAG, engine::Format::Apply("Assets status: {0}", ::Parlen::ToString(code)));
        ZorvikLog::LogW(TAG, "Assets message: " + message);
        if (onError) onError(requested, failed, code, message);
      },
      [onProgress](const PathMap& downloaded, const Names& loading, double total, double loaded) {
        // The client passes the total before the loaded amount; the log turns them round to read
        // as loaded/total.
        ZorvikLog::Log(TAG, engine::Format::Apply("Assets progress report: {0}/{1}", loaded, total));
        ZorvikLog::Log(TAG, "Assets downloaded: " + Dump(Paths(downloaded)));
        ZorvikLog::Log(TAG, "Assets downloading: " + Dump(Json(loading)));
        if (onProgress) onProgress(downloaded, loading, total, loaded);
      });
  co_return co_await Outcome::Await(outcome, std::move(cancellationToken));
}

engine::Task<bool> ParlenAssetsService::LoadAll(LoadCallback onSuccess, ErrorCallback onError,
                                                ProgressCallback onProgress,
                                                engine::CancellationToken cancellationToken) {
  // Returns Load's own task. Calling Load with an empty list of names makes the same request.
  return Load({}, std::move(onSuccess), std::move(onError), std::move(onProgress), std::move(cancellationToken));
}

IParlenAssetsService::Names ParlenAssetsService::GetNames() {
  Names names;
  // The names come from the stored metadata, so before this run's first successful load they are
  // those of an earlier run.
  for (const auto& [name, info] : AssetsMetaDatas()) names.push_back(name);
  return names;
}

std::optional<std::string> ParlenAssetsService::GetPath(const std::string& assetName) {
  // Without a ready client the path comes from the static helper, so a lookup also works before
  // Init and after Dispose.
  if (isReady && assets) return assets->Get(assetName);
  return ::Parlen::ParlenAssetsUtil::AssetFileFullPath(assetName);
}

void ParlenAssetsService::Dispose() {
  if (assets) assets->Dispose();
  assets.reset();
  // Lets a later Init build a new client. A backoff retry that still fires finds the service not
  // ready and ends with a warning.
  isReady = false;
}

}  // namespace RuzaduVaved::Framework::Backend
