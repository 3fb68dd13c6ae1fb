#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace Parlen {

class Session;
namespace detail {
class CallGroup;
}

// Files the back-end hosts, downloaded on request into <client folder>/assets. A download
// is checked against the listed size and SHA-256 hash before it replaces the local file;
// with resuming on, an interrupted download goes on from where it stopped. Each load ends
// in exactly one of its success or error callbacks, from a later Update; progress comes
// any number of times before.
class Assets {
 public:
  enum class ErrorCode { ErrorAssetNotFound = -1, ErrorOther = -100 };

  struct AssetInfo {
    std::string Name;
    std::string Hash;  // SHA-256, hex
    std::string CdnUrl;
    std::int64_t Size = 0;
    std::int64_t Modified = 0;  // Unix seconds
  };

  using MetadataMap = std::map<std::string, AssetInfo>;
  using PathMap = std::map<std::string, std::string>;
  using Names = std::vector<std::string>;
  using MetadataCallback = std::function<void(const MetadataMap&)>;
  using LoadCallback = std::function<void(const PathMap&)>;
  // requested names (empty: every asset), the names that failed, the code and a message
  using ErrorCallback = std::function<void(const Names&, const Names&, ErrorCode, const std::string&)>;
  // downloaded so far (name to path), still loading, total and loaded bytes
  using ProgressCallback = std::function<void(const PathMap&, const Names&, double, double)>;

  Assets(Session& session, bool enableResume);
  ~Assets();
  Assets(const Assets&) = delete;
  Assets& operator=(const Assets&) = delete;

  void LoadMetadata(MetadataCallback onSuccess, ErrorCallback onError);
  // An empty list loads every asset. Assets already here with the listed hash are not
  // downloaded again. A name the back-end does not list fails the load with
  // ErrorAssetNotFound before anything is downloaded.
  void Load(const Names& names, LoadCallback onSuccess, ErrorCallback onError, ProgressCallback onProgress = {});
  // The asset's local file when it is there.
  std::optional<std::string> Get(const std::string& name) const;
  // Ends running loads without callbacks; partial downloads stay for resuming.
  void Dispose();

  // Whether `name` can be a local file name (no folders, no hidden names).
  static bool IsSafeName(const std::string& name);

 private:
  struct LoadOp;
  void StartDownloads(const std::shared_ptr<LoadOp>& op);
  void StartOne(const std::shared_ptr<LoadOp>& op, const AssetInfo& info);
  void Finish(const std::shared_ptr<LoadOp>& op, const AssetInfo& info, bool ok, ErrorCode code,
              const std::string& message);
  void ReportProgress(const std::shared_ptr<LoadOp>& op);
  void EndOp(const std::shared_ptr<LoadOp>& op);

  std::unique_ptr<detail::CallGroup> calls_;
  bool enableResume_;
  std::set<std::shared_ptr<LoadOp>> loads_;
};

// Where downloaded assets live, usable without an Assets object (as in an earlier run).
class ParlenAssetsUtil {
 public:
  static std::string AssetsFolder();
  // The asset's full local path when its file exists, none otherwise.
  static std::optional<std::string> AssetFileFullPath(const std::string& name);
};

const char* ToString(Assets::ErrorCode code);

}  // namespace Parlen
