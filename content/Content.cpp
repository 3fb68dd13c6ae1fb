#include "content/Content.h"

#include "content/GameSettingsContent.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"

namespace content {

void RegisterAll() {
  static bool done = false;
  if (done) return;
  done = true;
  RegisterGameSettings();
  engine::SceneManager::Register(kFirstScene, [] { engine::GameObject::Create("Main Camera"); });
}

void Boot() { engine::SceneManager::LoadScene(kFirstScene); }

}  // namespace content
