/*
 * Keeps one engine's scene records and turns load and unload requests into changes to them.
 * Requests that must wait become Pending entries, and ProcessPending works through them in the
 * order asked, calling Build or UnloadNow; a synchronous load outside a frame goes straight to
 * Build. Build sets building_ so that TargetForNewObjects steers the builder's objects into the
 * new scene. Handles come from the one counter nextHandle_, and 0 means no scene. Events are
 * raised after the lists and active_ are updated, so handlers see the new state.
 */
#include "engine/core/SceneOperations.h"

#include <algorithm>
#include <exception>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneData.h"

namespace engine {

struct SceneOperations::Pending {
  enum class Kind { Load, Unload } kind = Kind::Load;
  std::string path;
  int buildIndex = -1;
  SceneManager::Builder builder;
  LoadSceneMode mode = LoadSceneMode::Single;
  // For an unload, the scene to remove; for a load asked for inside a frame, the handle already
  // given to the caller. An asynchronous load leaves it 0 and gets its handle in Build.
  int handle = 0;
  // Null for a load with atFrameEnd, whose caller got a Scene instead, so ProcessPending must not
  // touch it on that path.
  std::shared_ptr<AsyncOperation> op;
  bool seen = false;        // an asynchronous load activates on its second pass, a frame after it reported 0.9
  bool atFrameEnd = false;  // a synchronous load asked for inside a frame
};

// Starts with an empty scene, so there is an active one before the first load; it takes handle 1.
SceneOperations::SceneOperations(Engine& engine) : engine_(engine) { active_ = Add("Untitled", "", -1, 0); }

// Defined here because destroying the unique_ptr members needs the full Pending and SceneData
// types.
SceneOperations::~SceneOperations() = default;

int SceneOperations::Add(const std::string& name, const std::string& path, int buildIndex, int handle) {
  auto s = std::make_unique<SceneData>();
  // 0 draws the next number; another value is one that Load reserved earlier.
  s->handle = handle != 0 ? handle : nextHandle_++;
  s->name = name;
  s->path = path;
  s->buildIndex = buildIndex;
  int made = s->handle;
  loaded_.push_back(std::move(s));
  return made;
}

int SceneOperations::Create(const std::string& name, const std::string& path, int buildIndex) {
  return Add(name, path, buildIndex, 0);
}

SceneData* SceneOperations::Find(int handle) const {
  if (handle == 0) return nullptr;
  for (auto& s : loaded_) {
    if (s->handle == handle) return s.get();
  }
  if (dontDestroy_ && dontDestroy_->handle == handle) return dontDestroy_.get();
  return nullptr;
}

const SceneData* SceneOperations::Record(int handle) const {
  if (const SceneData* s = Find(handle)) return s;
  for (auto& s : unloaded_) {
    if (s->handle == handle) return s.get();
  }
  return nullptr;
}

// Find(0) gives null, so with no build running the first test falls through to the active scene. A
// closing scene is passed over while an open one exists. A fresh Untitled scene is made only when
// there is neither an active scene nor an open one.
SceneData* SceneOperations::TargetForNewObjects() {
  if (SceneData* s = Find(building_)) return s;
  SceneData* active = Find(active_);
  if (active && !active->closing) return active;
  for (auto& s : loaded_) {
    if (!s->closing) return s.get();
  }
  if (active) return active;
  active_ = Add("Untitled", "", -1, 0);
  return Find(active_);
}

// Kept apart from loaded_, the list a Single load goes through, so its objects outlive the load.
SceneData& SceneOperations::DontDestroy() {
  if (!dontDestroy_) {
    dontDestroy_ = std::make_unique<SceneData>();
    dontDestroy_->handle = nextHandle_++;
    dontDestroy_->name = "DontDestroyOnLoad";
  }
  return *dontDestroy_;
}

bool SceneOperations::SetActive(int handle) {
  SceneData* data = Find(handle);
  if (!data || IsDontDestroy(data)) return false;
  if (active_ == handle) return true;
  Scene before(active_);
  active_ = handle;
  activeChangedEvent.Raise(before, Scene(handle));
  return true;
}

void SceneOperations::MoveRoot(GameObject* root, SceneData& to) {
  // The old list is found through the root's current handle, so this comes before
  // engine_.MoveToScene.
  if (SceneData* from = Find(root->scene().handle())) std::erase(from->roots, root);
  to.roots.push_back(root);
  engine_.MoveToScene(root, to.handle);
}

void SceneOperations::ForgetRoot(GameObject* root) {
  if (SceneData* s = Find(root->scene().handle())) std::erase(s->roots, root);
}

Scene SceneOperations::Load(const std::string& path, int buildIndex, SceneManager::Builder builder,
                            LoadSceneMode mode, bool inFrame) {
  if (!inFrame) return Build(path, buildIndex, builder, mode, 0);
  auto pending = std::make_unique<Pending>();
  pending->path = path;
  pending->buildIndex = buildIndex;
  pending->builder = std::move(builder);
  pending->mode = mode;
  // Reserved now so the caller has a handle at once; Find returns null for it until Build adds the
  // scene.
  pending->handle = nextHandle_++;
  pending->atFrameEnd = true;
  Scene scene(pending->handle);
  pending_.push_back(std::move(pending));
  return scene;
}

std::shared_ptr<AsyncOperation> SceneOperations::LoadAsync(const std::string& path, int buildIndex,
                                                           SceneManager::Builder builder, LoadSceneMode mode) {
  auto pending = std::make_unique<Pending>();
  pending->path = path;
  pending->buildIndex = buildIndex;
  pending->builder = std::move(builder);
  pending->mode = mode;
  pending->op = std::make_shared<AsyncOperation>();
  auto op = pending->op;
  pending_.push_back(std::move(pending));
  return op;
}

std::shared_ptr<AsyncOperation> SceneOperations::UnloadAsync(int handle) {
  SceneData* data = Find(handle);
  if (!data || IsDontDestroy(data)) {
    Log::Error("Scene to unload is invalid");
    auto failed = std::make_shared<AsyncOperation>();
    failed->Finish(true);
    return failed;
  }
  // A second request for the same waiting scene shares the first one's operation.
  for (auto& p : pending_) {
    if (p->kind == Pending::Kind::Unload && p->handle == handle) return p->op;
  }
  auto pending = std::make_unique<Pending>();
  pending->kind = Pending::Kind::Unload;
  pending->handle = handle;
  pending->op = std::make_shared<AsyncOperation>();
  auto op = pending->op;
  pending_.push_back(std::move(pending));
  return op;
}

void SceneOperations::UnloadNow(int handle) {
  SceneData* s = Find(handle);
  if (!s || IsDontDestroy(s)) return;
  // What its objects make as they go lands in it too and goes in the next round.
  for (int round = 0; round <= 64 && !s->roots.empty(); ++round) {
    if (round == 64) {
      Log::Error("Scene '" + s->name + "' kept making objects while it unloaded; the last ones go elsewhere");
      s->closing = true;
    }
    // Copied because s->roots can change while objects are being destroyed.
    std::vector<GameObject*> roots = s->roots;
    for (GameObject* r : roots) engine_.Destroy(r, 0.0f);
    engine_.ProcessDestroys();
  }
  Scene unloaded(handle);
  auto it = std::find_if(loaded_.begin(), loaded_.end(), [handle](auto& p) { return p->handle == handle; });
  std::unique_ptr<SceneData> gone = std::move(*it);
  loaded_.erase(it);
  gone->loaded = false;
  gone->roots.clear();
  unloaded_.push_back(std::move(gone));
  if (active_ == handle) {
    int before = active_;
    // The earliest loaded scene left takes over. With none left active_ becomes 0 and no change is
    // announced here.
    active_ = loaded_.empty() ? 0 : loaded_.front()->handle;
    if (active_ != 0) activeChangedEvent.Raise(Scene(before), Scene(active_));
  }
  unloadedEvent.Raise(unloaded);
}

bool SceneOperations::loading() const {
  return std::any_of(pending_.begin(), pending_.end(), [](const auto& p) { return p->kind == Pending::Kind::Load; });
}

void SceneOperations::ProcessPending() {
  if (pending_.empty()) return;
  std::vector<std::unique_ptr<Pending>> ops;
  // Swapped out so that requests made by builders and event handlers land in an empty pending_,
  // not in the list being walked.
  ops.swap(pending_);
  std::vector<std::unique_ptr<Pending>> waiting;
  for (auto& p : ops) {
    if (p->kind == Pending::Kind::Unload) {
      UnloadNow(p->handle);
      p->op->Finish(false);
      continue;
    }
    if (p->atFrameEnd) {
      Build(p->path, p->buildIndex, p->builder, p->mode, p->handle);
      continue;
    }
    // Asked for in frame 5, a load is marked seen at the end of 5 and built at the end of 6. While
    // allowSceneActivation is false it stays queued at 0.9.
    if (!p->seen || !p->op->allowSceneActivation) {
      p->seen = true;
      p->op->SetProgress(0.9f);
      waiting.push_back(std::move(p));
      continue;
    }
    Build(p->path, p->buildIndex, p->builder, p->mode, 0);
    p->op->Finish(false);
  }
  // What the builds and notifications asked for waits for the next frame's end.
  for (auto& p : pending_) waiting.push_back(std::move(p));
  pending_ = std::move(waiting);
}

Scene SceneOperations::Build(const std::string& path, int buildIndex, const SceneManager::Builder& builder,
                             LoadSceneMode mode, int reservedHandle) {
  if (mode == LoadSceneMode::Single) {
    // Handles are copied because UnloadNow erases from loaded_. With scenes 1 (active) and 2
    // loaded, unloading 1 announces 1 to 2, unloading 2 leaves active_ at 0, and the new scene is
    // then announced as a change from 0.
    std::vector<int> handles;
    for (auto& s : loaded_) handles.push_back(s->handle);
    for (int h : handles) UnloadNow(h);
  }
  int handle = Add(SceneManager::NameOfPath(path), path, buildIndex, reservedHandle);
  int previousActive = active_;
  // An additive scene becomes active only when no valid scene is.
  if (mode == LoadSceneMode::Single || !Find(active_)) active_ = handle;
  // A builder may load another scene synchronously, so the outer build's handle is put back
  // afterwards.
  int outerBuilding = building_;
  building_ = handle;
  {
    ActivationBatch batch;
    try {
      builder();
    } catch (const std::exception& e) {
      // The scene stays loaded with whatever was built before the exception, and the events below
      // are still raised.
      Log::Error("Scene '" + path + "' failed to build: " + e.what());
    }
  }
  building_ = outerBuilding;
  Scene scene(handle);
  if (active_ != previousActive) activeChangedEvent.Raise(Scene(previousActive), scene);
  loadedEvent.Raise(scene, mode);
  return scene;
}

}  // namespace engine
