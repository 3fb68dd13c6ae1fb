/*
 * Builds a scene's root container, either on waking or through an explicit Run. A run notes the
 * scene's root objects, lets the installers bind, injects the noted roots and then starts the
 * container, so bindings are in place before injection. Awake and Run share the hasRun_ flag,
 * which keeps a context to a single run.
 */
#include "engine/di/SceneContext.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"

namespace engine {

// Neither the container nor hasRun_ is copied, so the copy of a context that has run can still run
// itself.
SceneContext::SceneContext(const SceneContext& other)
    : Behaviour(other), autoRun_(other.autoRun_), installers_(other.installers_) {}

void SceneContext::OnCloned(const CloneMap& map) {
  for (auto& installer : installers_) installer = map.Remap(installer.get());
}

void SceneContext::Awake() {
  // A context run by hand before it wakes is skipped here without the warning Run would log.
  if (autoRun_ && !hasRun_) Run();
}

void SceneContext::OnDestroy() { container_.reset(); }

void SceneContext::Run() {
  if (hasRun_) {
    Log::Warning("SceneContext on '" + gameObject()->name() + "' has run already");
    return;
  }
  // Set before the installers run, so an installer that calls Run again gets the warning, not a
  // second container.
  hasRun_ = true;
  container_ = std::make_shared<DiContainer>();
  // What the installers create is injected by whoever creates it, so only what was there before.
  std::vector<Ref<GameObject>> roots;
  for (GameObject* root : gameObject()->scene().GetRootGameObjects()) roots.emplace_back(root);
  std::vector<InstallerComponent*> list = InstallerComponent::Distinct(installers_);
  for (InstallerComponent* installer : list) container_->Install(*installer);
  for (const Ref<GameObject>& root : roots) container_->InjectGameObject(root.get());
  container_->Start();
}

std::vector<SceneContext*> SceneContext::FindAll(Scene scene) {
  std::vector<SceneContext*> out;
  if (!scene.IsValid()) return out;
  for (GameObject* root : scene.GetRootGameObjects()) {
    for (SceneContext* context : root->GetComponentsInChildren<SceneContext>(true)) out.push_back(context);
  }
  return out;
}

SceneContext* SceneContext::Create(Scene scene) {
  GameObject* go = GameObject::Create("SceneContext");
  // Auto-run is on by default, so the object stays inactive until it is switched off; otherwise
  // adding the component could wake it and run it before its installers are set.
  go->SetActive(false);
  SceneManager::MoveGameObjectToScene(go, scene);
  auto* context = go->AddComponent<SceneContext>();
  context->SetAutoRun(false);
  go->SetActive(true);
  return context;
}

}  // namespace engine
