#pragma once

#include <optional>
#include <string_view>

#include "core/registry/BaseService.h"
#include "engine/async/Task.h"
#include "engine/cameras/CameraBrain.h"
#include "engine/cameras/CameraNoise.h"
#include "engine/cameras/NoiseSettings.h"
#include "engine/cameras/VirtualCamera.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/render/Camera.h"
#include "engine/tween/Sequence.h"

namespace RuzaduVaved::CameraSystem {

// The one place through which game code switches the live virtual camera, reaches the main
// and UI cameras and shakes the view. It carries the four standard cameras of a level.
class CameraService : public BaseService<CameraService> {
 public:
  static constexpr std::string_view kTypeName = "RuzaduVaved.CameraSystem.CameraService";

  int ExecutionOrder() const override { return -99; }
  void Initialize() override;

  engine::VirtualCamera* GameReadyCamera() const { return gameReadyCamera.get(); }
  engine::VirtualCamera* GamePlayCamera() const { return gamePlayCamera.get(); }
  engine::VirtualCamera* GameWonCamera() const { return gameWonCamera.get(); }
  engine::VirtualCamera* GameFailCamera() const { return gameFailCamera.get(); }

  // The camera of the object tagged "UICamera".
  engine::Camera* UICamera();
  void UICamera(engine::Camera* camera) { uiCamera = camera; }
  // The camera of the last object tagged "MainCamera".
  engine::Camera* MainCamera();
  void MainCamera(engine::Camera* camera) { mainCamera = camera; }
  engine::CameraBrain* MainCameraBrain();
  void MainCameraBrain(engine::CameraBrain* brain) { mainCameraBrain = brain; }
  engine::VirtualCamera* ActiveVirtualCamera() const { return activeVirtualCamera.get(); }

  // Adds `camera` (the UI camera when none) to the main camera's overlay stack once.
  void SetOverlayCamera(engine::Camera* camera = nullptr, bool clearOverlayCameras = false);
  void SetActiveCamera(engine::VirtualCamera* target);
  // Disables the active camera; it stays the one remembered as active.
  void CloseActiveCamera();

  // A punch of the active camera's view rotation (degrees per axis); a new one replaces the last.
  void Shake(engine::Vector3 direction, float duration = 0.5f, int vibrato = 15, float elasticity = 1.0f);
  // A noise shake that fades out over `duration`; these may overlap.
  void Punch(float duration = 0.5f, engine::VirtualCamera* cam = nullptr, engine::NoiseSettings* noise = nullptr);
  void StartShake(engine::VirtualCamera* cam = nullptr, engine::NoiseSettings* noise = nullptr);
  void StopShake();
  void SetShakeSettings(std::optional<float> amplitudeGain = std::nullopt,
                        std::optional<float> frequencyGain = std::nullopt);

  // Editor data.
  engine::Ref<engine::NoiseSettings> noiseSettings;
  bool setUICameraAsOverlay = true;
  engine::Ref<engine::VirtualCamera> gameReadyCamera;
  engine::Ref<engine::VirtualCamera> gamePlayCamera;
  engine::Ref<engine::VirtualCamera> gameWonCamera;
  engine::Ref<engine::VirtualCamera> gameFailCamera;

 private:
  engine::VirtualCamera* ResolveCamera(engine::VirtualCamera* cam);
  engine::NoiseSettings* ResolveNoise(engine::NoiseSettings* noise) const;
  static engine::Task<> ShakeActiveCamera(engine::Ref<engine::VirtualCamera> camera,
                                          engine::Ref<engine::NoiseSettings> profile, float duration);

  engine::Ref<engine::Camera> uiCamera;
  engine::Ref<engine::Camera> mainCamera;
  engine::Ref<engine::VirtualCamera> activeVirtualCamera;
  engine::Ref<engine::VirtualCamera> currentlyShakingCam;
  engine::Ref<engine::CameraNoise> currentShakeChannel;
  engine::Ref<engine::CameraBrain> mainCameraBrain;
  engine::Sequence shakeSequence;
  engine::Ref<engine::VirtualCamera> punchedCamera;
};

}  // namespace RuzaduVaved::CameraSystem
