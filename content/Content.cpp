#include "content/Content.h"

#include "content/CoreServicesContent.h"
#include "content/FrameworkSettingsContent.h"
#include "content/GameSettingsContent.h"
#include "content/kit/audio/KitAudio.h"
#include "content/kit/ui/UiKit.h"

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"

namespace content {

namespace {
// Until the loading screen exists, the first scene shows a lit cube so a screenshot has
// something to show.
void BuildFirstScene() {
  using namespace engine;
  GameObject* cameraObject = GameObject::Create("Main Camera");
  cameraObject->SetTag("MainCamera");
  auto* camera = cameraObject->AddComponent<Camera>();
  camera->SetClearFlags(CameraClearFlags::SolidColor);
  camera->SetBackgroundColor(Color(0.16f, 0.22f, 0.32f, 1.0f));
  cameraObject->transform()->SetPosition({0, 1.5f, -4});
  cameraObject->transform()->LookAt(Vector3::zero());

  GameObject* sun = GameObject::Create("Directional Light");
  sun->AddComponent<Light>()->SetIntensity(1.0f);
  sun->transform()->SetEulerAngles({50, -30, 0});

  GameObject* cube = Primitives::CreateObject(PrimitiveType::Cube);
  cube->transform()->SetEulerAngles({0, 30, 0});
  auto material = std::make_shared<Material>("Standard", "Cube");
  material->SetColor(Color(0.9f, 0.45f, 0.1f, 1.0f));
  cube->GetComponent<MeshRenderer>()->SetSharedMaterial(material);
}
}  // namespace

void RegisterAll() {
  static bool done = false;
  if (done) return;
  done = true;
  kit::UiKit::Install();
  kit::KitAudio::Register();
  RegisterGameSettings();
  RegisterCoreServiceAssets();
  RegisterFrameworkSettings();
  engine::SceneManager::Register(kFirstScene, BuildFirstScene);
}

void Boot() { engine::SceneManager::LoadScene(kFirstScene); }

}  // namespace content
