#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Asset.h"
#include "engine/core/AsyncOperation.h"

namespace engine {

// Data assets by name. Content registers a factory per name (process-wide); the first Load in
// an engine makes the asset, which then lives as long as that engine. Text resources are files
// under the content folder.
class Resources {
 public:
  using Factory = std::function<std::shared_ptr<Asset>()>;

  static void Register(std::string name, Factory factory);
  static bool IsRegistered(std::string_view name);

  template <class T>
  static T* Load(std::string_view name) {
    return dynamic_cast<T*>(LoadAsset(name));
  }
  static Asset* LoadAsset(std::string_view name);
  // A separate copy of the named asset, owned by the caller.
  template <class T>
  static std::shared_ptr<T> LoadCopy(std::string_view name) {
    T* original = Load<T>(name);
    return original ? std::make_shared<T>(*original) : nullptr;
  }
  // Data assets live for the run and everything else is owned by the objects that use it, so
  // nothing is left to free: the operation is done when it is returned, and every loaded
  // asset stays what it was.
  static std::shared_ptr<AsyncOperation> UnloadUnusedAssets();
  // Replaces the live asset of this engine (tests).
  static void Override(std::string name, std::shared_ptr<Asset> asset);

  // The text of content file `relativePath`, or nothing when it does not exist.
  static std::optional<std::string> LoadText(std::string_view relativePath);
  static std::string ContentPath(std::string_view relativePath);
  static const std::string& contentRoot();
  static void SetContentRoot(std::string path);
};

}  // namespace engine
