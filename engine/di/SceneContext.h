#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "engine/di/DiContainer.h"
#include "engine/di/InstallerComponent.h"

namespace engine {

// The injection context of a scene. Run makes the scene's container, runs the installers in their
// order (each once), injects every component of the scene that was there before the installers
// ran (an object carrying an ObjectContext gets its own container) and starts the container.
// With auto-run on it runs when it wakes; switched off, it waits for Run.
//
// The container lives while the context lives, or longer while a container made under it does
// (an object kept across scene loads that was injected from it), so that what it bound stays
// valid for them.
class SceneContext : public Behaviour {
 public:
  static constexpr int kExecutionOrder = -9999;

  SceneContext() = default;
  SceneContext(const SceneContext& other);

  int ExecutionOrder() const override { return kExecutionOrder; }

  bool autoRun() const { return autoRun_; }
  void SetAutoRun(bool value) { autoRun_ = value; }
  const std::vector<Ref<InstallerComponent>>& installers() const { return installers_; }
  void SetInstallers(std::vector<Ref<InstallerComponent>> installers) { installers_ = std::move(installers); }

  // Once; a second call only warns.
  void Run();
  bool hasRun() const { return hasRun_; }
  // Nothing before Run.
  DiContainer* container() const { return container_.get(); }

  // Every context on the scene's objects, inactive ones included, in hierarchy order.
  static std::vector<SceneContext*> FindAll(Scene scene);
  // A new object "SceneContext" in `scene` carrying a context with auto-run off.
  static SceneContext* Create(Scene scene);

  void OnCloned(const CloneMap& map) override;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  bool autoRun_ = true;
  std::vector<Ref<InstallerComponent>> installers_;
  std::shared_ptr<DiContainer> container_;
  bool hasRun_ = false;
};

}  // namespace engine
