/*
 * Serves named data assets, built on demand by registered factories, and text files from the
 * content folder. Factories and the content root are process-wide and sit behind a mutex, while
 * built assets are kept in a module of the current engine, so each engine builds its own.
 * LoadAsset looks among the live assets first and runs a factory only when the name is not there.
 */
#include "engine/core/Resources.h"
#include "BuildPaths.h"

#include <fstream>
#include <mutex>
#include <sstream>
#include <unordered_map>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace engine {

namespace {
struct Registry {
  std::mutex mutex;
  std::vector<std::pair<std::string, Resources::Factory>> factories;
  std::string contentRoot = DUZ_CONTENT_DIR;
};
Registry& R() {
  static Registry r;
  return r;
}

// Live assets of one engine.
struct LoadedAssets : EngineModule {
  explicit LoadedAssets(Engine&) {}
  std::unordered_map<std::string, std::shared_ptr<Asset>> assets;
};
}  // namespace

void Resources::Register(std::string name, Factory factory) {
  std::lock_guard lock(R().mutex);
  for (auto& f : R().factories) {
    if (f.first == name) {
      // Registering a name again replaces its factory; assets already built from the old one stay
      // live.
      f.second = std::move(factory);
      return;
    }
  }
  R().factories.emplace_back(std::move(name), std::move(factory));
}

bool Resources::IsRegistered(std::string_view name) {
  std::lock_guard lock(R().mutex);
  for (auto& f : R().factories) {
    if (f.first == name) return true;
  }
  return false;
}

Asset* Resources::LoadAsset(std::string_view name) {
  auto& live = Engine::current().Module<LoadedAssets>().assets;
  auto it = live.find(std::string(name));
  if (it != live.end()) return it->second.get();
  // Copied out so that it runs after the lock is released. The mutex is not recursive, so a
  // factory that loads or registers another resource would otherwise deadlock.
  Factory factory;
  {
    std::lock_guard lock(R().mutex);
    for (auto& f : R().factories) {
      if (f.first == name) factory = f.second;
    }
  }
  if (!factory) return nullptr;
  std::shared_ptr<Asset> asset;
  try {
    asset = factory();
  } catch (const std::exception& e) {
    Log::Error("Resource '" + std::string(name) + "' failed to load: " + e.what());
    return nullptr;
  }
  // Failures are not remembered: after an exception or a null result, the next load runs the
  // factory again.
  if (!asset) return nullptr;
  // A name set by the factory wins; the resource name only fills an empty one.
  if (asset->name().empty()) asset->SetName(std::string(name));
  Asset* raw = asset.get();
  live.emplace(std::string(name), std::move(asset));
  return raw;
}

std::shared_ptr<AsyncOperation> Resources::UnloadUnusedAssets() {
  auto op = std::make_shared<AsyncOperation>();
  op->Finish(false);
  return op;
}

void Resources::Override(std::string name, std::shared_ptr<Asset> asset) {
  auto& live = Engine::current().Module<LoadedAssets>().assets;
  if (asset) {
    live[std::move(name)] = std::move(asset);
  } else {
    // With the entry gone, the next load builds the asset anew. Here as in the replacement above,
    // raw pointers from earlier loads stay valid only while another shared_ptr holds the old
    // asset.
    live.erase(name);
  }
}

std::string Resources::ContentPath(std::string_view relativePath) {
  std::lock_guard lock(R().mutex);
  return R().contentRoot + "/" + std::string(relativePath);
}

// Two dots in a row are refused anywhere in the path, so a file called "a..b.txt" cannot be loaded
// either.
std::optional<std::string> Resources::LoadText(std::string_view relativePath) {
  // Content names never leave the content folder.
  if (relativePath.empty() || relativePath.front() == '/' || relativePath.find("..") != std::string_view::npos) {
    return std::nullopt;
  }
  // Binary mode returns the bytes as stored, without newline translation.
  std::ifstream in(ContentPath(relativePath), std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream out;
  out << in.rdbuf();
  // An empty file gives an empty string, not nullopt.
  return out.str();
}

const std::string& Resources::contentRoot() { return R().contentRoot; }

void Resources::SetContentRoot(std::string path) {
  std::lock_guard lock(R().mutex);
  R().contentRoot = std::move(path);
}

}  // namespace engine
