/*
 * Downloads files the back-end lists, checks them and keeps them in the assets folder. A load
 * fetches the listing, picks its targets, starts up to four transfers and lets each finished one
 * start the next, until Finish reports the end of the load. Its state is a LoadOp owned by loads_;
 * network callbacks hold weak pointers and stop once EndOp has removed it. EndOp comes before the
 * final callback, so the game may dispose the object or start another load from there.
 */
#include "engine/backend/Assets.h"

#include <algorithm>
#include <filesystem>
#include <nlohmann/json.hpp>

#include "engine/backend/Application.h"
#include "engine/backend/Protocol.h"
#include "engine/backend/Session.h"
#include "engine/backend/SessionState.h"
#include "engine/backend/Sha256.h"
#include "engine/core/Log.h"
#include "engine/platform/AtomicFile.h"
#include "engine/platform/Files.h"

namespace Parlen {

namespace {

using json = nlohmann::json;
using detail::ApiError;

constexpr std::string_view kIndexFile = "assets-index.json";
constexpr std::string_view kPartialFolder = "assets-partial";
constexpr std::size_t kParallelDownloads = 4;

// 64 digits are the 32 bytes of a SHA-256 hash. Upper case is refused because hashes are later
// compared as plain strings.
bool IsHexHash(const std::string& text) {
  return text.size() == 64 &&
         std::all_of(text.begin(), text.end(), [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

std::string PartialPath(const std::string& name) {
  return engine::Files::Join(engine::Files::Join(Application::DataFolder(), kPartialFolder), name);
}

std::string FinalPath(const std::string& name) { return engine::Files::Join(ParlenAssetsUtil::AssetsFolder(), name); }

// A file that cannot be measured gives -1, which equals no listed size, as ReadMetadata refuses
// negative ones.
std::int64_t FileSize(const std::string& path) {
  std::error_code error;
  auto size = std::filesystem::file_size(path, error);
  return error ? -1 : static_cast<std::int64_t>(size);
}

// The hashes of the files downloaded and checked before, so a load need not hash them again.
json ReadIndex(detail::Client& client) {
  auto text = client.ReadFile(kIndexFile);
  auto index = text ? json::parse(*text, nullptr, false) : json::object();
  // A damaged index counts as empty, which costs new downloads but does not fail the load.
  return index.is_object() ? index : json::object();
}

// usable tells whether there was a list at all. Bad entries are skipped one by one, so an empty
// map can still be a usable answer, and a load that names a skipped asset reports it as not found.
Assets::MetadataMap ReadMetadata(const json& answer, bool& usable) {
  Assets::MetadataMap out;
  auto list = answer.find("assets");
  usable = list != answer.end() && list->is_array();
  if (!usable) return out;
  for (auto& a : *list) {
    if (!a.is_object()) continue;
    Assets::AssetInfo info;
    auto name = a.find("name"), hash = a.find("hash"), url = a.find("cdnUrl"), size = a.find("size");
    if (name == a.end() || !name->is_string() || hash == a.end() || !hash->is_string() || url == a.end() ||
        !url->is_string() || size == a.end() || !size->is_number_integer() || size->get<std::int64_t>() < 0) {
      continue;
    }
    info.Name = name->get<std::string>();
    info.Hash = hash->get<std::string>();
    info.CdnUrl = url->get<std::string>();
    info.Size = size->get<std::int64_t>();
    if (auto modified = a.find("modified"); modified != a.end() && modified->is_number_integer()) {
      info.Modified = modified->get<std::int64_t>();
    }
    if (!Assets::IsSafeName(info.Name) || !IsHexHash(info.Hash)) {
      engine::Log::Warning("Parlen: the back-end listed an asset that cannot be stored: " + info.Name);
      continue;
    }
    // emplace keeps the first entry when a name is listed twice.
    out.emplace(info.Name, std::move(info));
  }
  return out;
}

Assets::ErrorCode CodeFor(const ApiError& error) {
  return error.kind == ApiError::Kind::Http && error.status == 404 ? Assets::ErrorCode::ErrorAssetNotFound
                                                                   : Assets::ErrorCode::ErrorOther;
}

}  // namespace

// The state of one load. A target moves from queue to running to downloaded, or goes straight to
// downloaded when the local file will do. StartOne, Finish and EndOp rely on a name not being in
// two of these at once.
struct Assets::LoadOp {
  Names requested;
  LoadCallback onSuccess;
  ErrorCallback onError;
  ProgressCallback onProgress;
  std::vector<AssetInfo> queue;  // still to start
  std::map<std::string, AssetInfo> targets;
  std::map<std::string, std::int64_t> loaded;  // bytes here per name
  // Keyed by asset name; the ids are needed to abort the transfers when the load ends early.
  std::map<std::string, engine::HttpTransport::Id> running;
  PathMap downloaded;
  // Set once by EndOp. A callback further up the stack may still hold the op, so it checks this
  // flag before going on.
  bool ended = false;
};

bool Assets::IsSafeName(const std::string& name) {
  // Refusing a leading dot also rules out "." and "..". The length 4 is spelled out because the
  // set contains a NUL, where a plain C string would end.
  return !name.empty() && name.size() <= 200 && name.front() != '.' &&
         name.find_first_of(std::string_view("/\\\0:", 4)) == std::string::npos;
}

Assets::Assets(Session& session, bool enableResume)
    : calls_(std::make_unique<detail::CallGroup>(session.state())), enableResume_(enableResume) {}

Assets::~Assets() { Dispose(); }

void Assets::LoadMetadata(MetadataCallback onSuccess, ErrorCallback onError) {
  if (!calls_) return;
  calls_->Call("GET", std::string(Protocol::kAssetsPath), "",
               [onSuccess = std::move(onSuccess), onError = std::move(onError)](detail::ApiResult& result) {
                 bool usable = false;
                 MetadataMap metadata = result.ok ? ReadMetadata(result.answer, usable) : MetadataMap{};
                 detail::Client::Deliver([&] {
                   if (usable) {
                     if (onSuccess) onSuccess(metadata);
                   } else if (onError) {
                     // Both name lists are empty here, as no names were asked for.
                     onError({}, {}, result.ok ? ErrorCode::ErrorOther : CodeFor(result.error),
                             result.ok ? "unreadable answer from the back-end" : result.error.message);
                   }
                 });
               });
}

void Assets::Load(const Names& names, LoadCallback onSuccess, ErrorCallback onError, ProgressCallback onProgress) {
  if (!calls_) return;
  auto op = std::make_shared<LoadOp>();
  op->requested = names;
  op->onSuccess = std::move(onSuccess);
  op->onError = std::move(onError);
  op->onProgress = std::move(onProgress);
  // Has to happen before the call: the reply has only a weak pointer, and the local one is gone
  // when Load returns.
  loads_.insert(op);
  std::weak_ptr<LoadOp> weak = op;
  calls_->Call("GET", std::string(Protocol::kAssetsPath), "", [this, weak](detail::ApiResult& result) {
    auto op = weak.lock();
    if (!op) return;
    bool usable = false;
    MetadataMap metadata = result.ok ? ReadMetadata(result.answer, usable) : MetadataMap{};
    if (!usable) {
      // The local op keeps the callbacks alive after loads_ has let go of it.
      EndOp(op);
      detail::Client::Deliver([&] {
        if (op->onError) {
          op->onError(op->requested, op->requested, result.ok ? ErrorCode::ErrorOther : CodeFor(result.error),
                      result.ok ? "unreadable answer from the back-end" : result.error.message);
        }
      });
      return;
    }
    Names missing;
    if (op->requested.empty()) {
      // With an empty listing there are no targets either, and the load succeeds with an empty
      // map.
      op->targets = metadata;
    } else {
      for (auto& name : op->requested) {
        auto it = metadata.find(name);
        if (it == metadata.end()) {
          missing.push_back(name);
        } else {
          // A name requested twice becomes one target, so it is downloaded once.
          op->targets.emplace(name, it->second);
        }
      }
    }
    if (!missing.empty()) {
      EndOp(op);
      detail::Client::Deliver([&] {
        if (op->onError) op->onError(op->requested, missing, ErrorCode::ErrorAssetNotFound, "asset not found");
      });
      return;
    }
    StartDownloads(op);
  });
}

void Assets::StartDownloads(const std::shared_ptr<LoadOp>& op) {
  detail::Client& client = detail::Client::Require();
  json index = ReadIndex(client);
  for (auto& [name, info] : op->targets) {
    std::string path = FinalPath(name);
    auto known = index.find(name);
    // The hash comes from the index and only the size is read from disk, so known files are not
    // read again. A new hash in the listing or a missing file leads to a download.
    if (known != index.end() && known->is_string() && *known == info.Hash && FileSize(path) == info.Size) {
      op->downloaded[name] = path;
      op->loaded[name] = info.Size;
    } else {
      op->queue.push_back(info);
      op->loaded[name] = 0;
    }
  }
  std::string error = engine::Files::MakeFolders(ParlenAssetsUtil::AssetsFolder());
  if (error.empty()) error = engine::Files::MakeFolders(engine::Files::Join(Application::DataFolder(), kPartialFolder));
  // Folder errors count only when something has to be written. The front entry just gives the log
  // line a name; the error callback gets every target not yet there.
  if (!error.empty() && !op->queue.empty()) {
    Finish(op, op->queue.front(), false, ErrorCode::ErrorOther, error);
    return;
  }
  if (op->queue.empty()) {
    // An empty info says that nothing had to be fetched: Finish skips the progress report and goes
    // on to success.
    Finish(op, {}, true, ErrorCode::ErrorOther, {});
    return;
  }
  std::reverse(op->queue.begin(), op->queue.end());  // taken from the back, in name order
  // With six files to fetch, four start here and two stay queued until Finish takes them.
  while (!op->queue.empty() && op->running.size() < kParallelDownloads) {
    AssetInfo info = op->queue.back();
    op->queue.pop_back();
    StartOne(op, info);
  }
}

void Assets::StartOne(const std::shared_ptr<LoadOp>& op, const AssetInfo& info) {
  std::string partial = PartialPath(info.Name);
  std::int64_t kept = enableResume_ ? FileSize(partial) : -1;
  // Of 1000 listed bytes, a partial of 400 is resumed at 400. One of 1000 or 1200 leaves nothing
  // to ask for, so it is deleted and the download starts at 0, as it does with resuming off.
  if (kept < 0 || kept >= info.Size) {
    (void)engine::Files::Delete(partial);
    kept = 0;
  }
  engine::HttpRequest request;
  request.url = info.CdnUrl;
  request.downloadPath = partial;
  request.resumeFrom = kept;
  request.timeoutSeconds = 0;  // a large file may take long; a stalled one fails
  request.stallSeconds = Application::RequestTimeout();
  request.connectTimeoutSeconds = Application::ConnectTimeout();
  // Bytes kept from before count as loaded from the start.
  op->loaded[info.Name] = kept;

  std::weak_ptr<LoadOp> weak = op;
  std::string name = info.Name;
  // The handler outlives this call, so it holds its own copy of info and only a weak pointer to
  // the op.
  op->running[name] = detail::Client::Require().transport().Start(
      std::move(request),
      [this, weak, info](engine::HttpResponse& response) {
        auto op = weak.lock();
        if (!op || op->ended) return;
        // Comes before any Finish: otherwise EndOp would abort a transfer that is already over,
        // and the last file would find running not empty and never report success.
        op->running.erase(info.Name);
        std::string partial = PartialPath(info.Name);
        // The partial file is left in place here, so a later load can go on from it.
        if (!response.completed()) {
          return Finish(op, info, false, ErrorCode::ErrorOther, response.error);
        }
        if (!response.wroteFile) {
          // 416 means the requested range does not fit the server's file. Keeping the partial
          // would repeat the same failing request, so the next load starts from nothing.
          if (response.status == 416) (void)engine::Files::Delete(partial);
          return Finish(op, info, false, response.status == 404 ? ErrorCode::ErrorAssetNotFound : ErrorCode::ErrorOther,
                        "HTTP " + std::to_string(response.status));
        }
        auto bytes = engine::Files::ReadText(partial);
        // The hash covers the whole file, resumed part included. A part left from other contents
        // of that name fails here and is deleted, so it cannot spoil the next try as well.
        if (!bytes || static_cast<std::int64_t>(bytes->size()) != info.Size ||
            engine::Sha256::HashHex(*bytes) != info.Hash) {
          (void)engine::Files::Delete(partial);
          return Finish(op, info, false, ErrorCode::ErrorOther,
                        "the download of " + info.Name + " does not match its hash");
        }
        std::string path = FinalPath(info.Name);
        std::string error = engine::AtomicFile::Write(path, *bytes);
        if (!error.empty()) return Finish(op, info, false, ErrorCode::ErrorOther, error);
        (void)engine::Files::Delete(partial);
        detail::Client& client = detail::Client::Require();
        // Read afresh, as other downloads may have added entries since this one started. It is
        // written after the file is in place; if the run ends in between, the asset is simply
        // downloaded again.
        json index = ReadIndex(client);
        index[info.Name] = info.Hash;
        client.WriteFile(kIndexFile, index.dump());
        op->downloaded[info.Name] = path;
        op->loaded[info.Name] = info.Size;
        Finish(op, info, true, ErrorCode::ErrorOther, {});
      },
      [this, weak, name](std::int64_t received, std::int64_t) {
        auto op = weak.lock();
        if (!op || op->ended) return;
        op->loaded[name] = received;
        ReportProgress(op);
      });
}

// Totals cover all targets, also those that were here before. With sizes 100 and 300, the first
// done and the second at 150, it reports 250 of 400.
void Assets::ReportProgress(const std::shared_ptr<LoadOp>& op) {
  if (!op->onProgress) return;
  double total = 0, loaded = 0;
  for (auto& [name, info] : op->targets) {
    total += static_cast<double>(info.Size);
    // Capped at the listed size, so a server that sends too much cannot push loaded past total.
    loaded += static_cast<double>(std::min(op->loaded[name], info.Size));
  }
  Names loading;
  for (auto& [name, id] : op->running) loading.push_back(name);
  for (auto& info : op->queue) loading.push_back(info.Name);
  detail::Client::Deliver([&] { op->onProgress(op->downloaded, loading, total, loaded); });
}

// Called once for each ended transfer, and by StartDownloads when none was started. The first
// failure ends the whole load; code and message count only when ok is false.
void Assets::Finish(const std::shared_ptr<LoadOp>& op, const AssetInfo& info, bool ok, ErrorCode code,
                    const std::string& message) {
  if (!ok) {
    Names failed;
    for (auto& [name, target] : op->targets) {
      // Everything not downloaded counts as failed, also files still queued or cut off. Files
      // already finished stay in the folder and the index, so the next load skips them.
      if (!op->downloaded.count(name)) failed.push_back(name);
    }
    EndOp(op);
    engine::Log::Warning("Parlen: asset " + info.Name + " not loaded: " + message);
    detail::Client::Deliver([&] {
      if (op->onError) op->onError(op->requested, failed, code, message);
    });
    return;
  }
  if (!info.Name.empty()) ReportProgress(op);
  // Nothing of this object may be touched past this point if it was disposed; only the op is still
  // held by the caller.
  if (op->ended) return;  // the progress callback disposed us
  // One ended and one starts, so the number of running transfers stays within the limit.
  if (!op->queue.empty()) {
    AssetInfo next = op->queue.back();
    op->queue.pop_back();
    StartOne(op, next);
    return;
  }
  // Others are still on their way; the last of them gets past this line and reports success.
  if (!op->running.empty()) return;
  EndOp(op);
  detail::Client::Deliver([&] {
    if (op->onSuccess) op->onSuccess(op->downloaded);
  });
}

void Assets::EndOp(const std::shared_ptr<LoadOp>& op) {
  // Set before the aborts, so a handler that runs from here on sees an ended load and returns.
  op->ended = true;
  if (auto* client = detail::Client::Instance()) {
    for (auto& [name, id] : op->running) client->transport().Abort(id);
  }
  op->running.clear();
  loads_.erase(op);
}

// Looks only at the disk: it needs no session and works after Dispose.
std::optional<std::string> Assets::Get(const std::string& name) const {
  return ParlenAssetsUtil::AssetFileFullPath(name);
}

void Assets::Dispose() {
  // Works on a copy, because EndOp erases from loads_ and would break the iteration. The copy also
  // keeps each op alive until the loop is done.
  auto loads = loads_;
  for (auto& op : loads) EndOp(op);
  calls_.reset();
}

std::string ParlenAssetsUtil::AssetsFolder() { return engine::Files::Join(Application::DataFolder(), "assets"); }

std::optional<std::string> ParlenAssetsUtil::AssetFileFullPath(const std::string& name) {
  // The name is checked before it becomes part of a path, so names with folder separators never
  // reach the disk.
  if (!Assets::IsSafeName(name) || Application::DataFolder().empty()) return std::nullopt;
  std::string path = engine::Files::Join(AssetsFolder(), name);
  // A folder of that name is not an asset.
  if (!engine::Files::Exists(path) || engine::Files::IsDirectory(path)) return std::nullopt;
  return path;
}

const char* ToString(Assets::ErrorCode code) {
  return code == Assets::ErrorCode::ErrorAssetNotFound ? "ErrorAssetNotFound" : "ErrorOther";
}

}  // namespace Parlen
