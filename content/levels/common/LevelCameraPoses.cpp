/*
 * Applies the poses and blends set on the component once, in Awake, to cameras owned by the camera
 * service.
 */
#include "content/levels/common/LevelCameraPoses.h"

#include "core/cameras/CameraService.h"
#include "core/registry/Zorvik.h"
#include "engine/cameras/CameraBrain.h"
#include "engine/core/Transform.h"

namespace content::levels {

namespace {
void Place(engine::VirtualCamera* camera, const std::optional<LevelCameraPoses::Pose>& pose) {
  // An unset pose leaves that camera exactly as the game scene placed it.
  if (!camera || !pose) return;
  camera->transform()->SetPosition(pose->position);
  camera->transform()->LookAt(pose->lookAt);
  camera->lens().fieldOfView = pose->fieldOfView;
  if (pose->body) camera->body() = *pose->body;
  // The aim settings are taken only together with a target; a pose with aim but no aimAt keeps the
  // camera's own aim.
  if (pose->aimAt) {
    camera->aim() = pose->aim;
    camera->SetLookAt(pose->aimAt);
  }
  // A live camera jumps to its new place instead of gliding there.
  camera->OnTargetObjectWarped();
}
}  // namespace

void LevelCameraPoses::Awake() {
  // Without a camera service there is nothing to place, so the level still comes up.
  if (!RuzaduVaved::Zorvik::HasService<RuzaduVaved::CameraSystem::CameraService>()) return;
  auto* cameras = RuzaduVaved::Zorvik::GetService<RuzaduVaved::CameraSystem::CameraService>();
  Place(cameras->GameReadyCamera(), ready);
  Place(cameras->GamePlayCamera(), play);
  Place(cameras->GameWonCamera(), won);
  Place(cameras->GameFailCamera(), fail);
  if (engine::CameraBrain* brain = cameras->MainCameraBrain()) {
    // Appended, so blends the brain already has stay in front.
    brain->customBlends.insert(brain->customBlends.end(), blends.begin(), blends.end());
  }
}

}  // namespace content::levels
