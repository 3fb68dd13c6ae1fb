/*
 * Takes a still picture of an object by moving its tree to a reserved layer, adding a temporary
 * camera and, if there is no active sun, a temporary light, then rendering once off screen and
 * copying the pixels into a new texture. The live scene is borrowed for this, so the layers are
 * put back and the helpers removed before returning.
 */
#include "content/kit/models/PreviewRenderer.h"

#include <cmath>
#include <functional>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/RenderTexture.h"

namespace content::kit {

using engine::GameObject;
using engine::Vector3;

std::shared_ptr<engine::Texture2D> PreviewRenderer::Render(GameObject* subject, const Shot& shot) {
  // Children may sit on different layers, so the old layer is kept for each object and the loop
  // after the shot restores them one by one.
  std::vector<std::pair<GameObject*, int>> layers;
  std::function<void(engine::Transform*)> put = [&](engine::Transform* t) {
    layers.emplace_back(t->gameObject(), t->gameObject()->layer());
    t->gameObject()->SetLayer(kLayer);
    for (engine::Transform* c : t->children()) put(c);
  };
  put(subject->transform());

  GameObject* rig = GameObject::Create("PreviewCamera");
  auto* camera = rig->AddComponent<engine::Camera>();
  camera->SetCullingMask(1 << kLayer);
  camera->SetClearFlags(engine::CameraClearFlags::SolidColor);
  camera->SetBackgroundColor(shot.background);
  camera->SetFieldOfView(shot.fieldOfView);
  camera->SetNearClipPlane(0.05f);
  camera->SetFarClipPlane(std::max(100.0f, shot.distance * 4.0f));
  auto target = std::make_shared<engine::RenderTexture>(shot.width, shot.height, 24, "Preview");
  target->SetAntiAliasing(4);
  camera->SetTargetTexture(target);
  float yaw = shot.yaw * engine::Mathf::Deg2Rad, pitch = shot.pitch * engine::Mathf::Deg2Rad;
  // A unit offset: yaw 0 and pitch 10 give about (0, 0.17, 0.98), so at distance 3 the camera
  // stands 2.95 in front of the target and 0.52 above it.
  Vector3 offset(std::sin(yaw) * std::cos(pitch), std::sin(pitch), std::cos(yaw) * std::cos(pitch));
  rig->transform()->SetPosition(shot.target + offset * shot.distance);
  rig->transform()->LookAt(shot.target);

  GameObject* sun = nullptr;
  if (!engine::RenderSettings::ActiveSun()) {
    sun = GameObject::Create("PreviewSun");
    auto* light = sun->AddComponent<engine::Light>();
    light->SetIntensity(1.0f);
    sun->transform()->SetEulerAngles({45.0f, shot.yaw + 150.0f, 0});
  }

  camera->Render();
  std::vector<engine::Color32> pixels;
  auto picture = std::make_shared<engine::Texture2D>(shot.width, shot.height, subject->name());
  picture->SetWrapMode(engine::TextureWrapMode::Clamp);
  // When the read-back fails the caller still gets a texture of the requested size, only without
  // the rendered pixels.
  if (engine::RenderSystem::Get().ReadPixels(target.get(), 0, 0, shot.width, shot.height, pixels)) {
    picture->SetPixels32(pixels);
    picture->Apply();
  }

  for (auto [go, layer] : layers) go->SetLayer(layer);
  rig->SetActive(false);
  engine::Object::Destroy(rig);
  if (sun) {
    sun->SetActive(false);
    engine::Object::Destroy(sun);
  }
  return picture;
}

}  // namespace content::kit
