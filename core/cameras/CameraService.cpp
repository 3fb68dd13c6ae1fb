/*
 * Finds the scene's cameras by tag, switches between virtual cameras and shakes the view in two
 * ways. Shake rotates the active virtual camera with tweens and remembers it in punchedCamera, so
 * that the next call can deal with an interrupted turn. Punch and StartShake drive a noise channel
 * on the camera instead: Punch fades out over a given time, StartShake holds until StopShake. When
 * given no live camera, these two use the one the main camera's brain reports, not
 * activeVirtualCamera.
 */
#include "core/cameras/CameraService.h"

#include <algorithm>
#include <memory>

#include "engine/async/StartSequence.h"
#include "engine/async/Waits.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"

namespace RuzaduVaved::CameraSystem {

using engine::Camera;
using engine::CameraBrain;
using engine::CameraNoise;
using engine::GameObject;
using engine::NoiseSettings;
using engine::Vector3;
using engine::VirtualCamera;

namespace {
constexpr const char* kNoShakingCam = "There is no active shaking cam";

// Adds the channel on first use, so a camera needs no setup before it is shaken.
CameraNoise* NoiseChannelOf(VirtualCamera* cam) {
  CameraNoise* channel = cam->gameObject()->GetComponent<CameraNoise>();
  return channel ? channel : cam->gameObject()->AddComponent<CameraNoise>();
}
}  // namespace

void CameraService::Initialize() {
  BaseService::Initialize();
  // Passing false keeps the overlay cameras the main camera already has.
  if (setUICameraAsOverlay) SetOverlayCamera(UICamera(), false);
}

Camera* CameraService::UICamera() {
  // The tag search runs only while the cached reference is empty, such as after the camera was
  // destroyed.
  if (!uiCamera) {
    GameObject* tagged = GameObject::FindWithTag("UICamera");
    uiCamera = tagged ? tagged->GetComponent<Camera>() : nullptr;
  }
  return uiCamera.get();
}

Camera* CameraService::MainCamera() {
  if (!mainCamera) {
    auto tagged = GameObject::FindGameObjectsWithTag("MainCamera");
    // When several objects carry the tag, the last one found is used.
    mainCamera = tagged.empty() ? nullptr : tagged.back()->GetComponent<Camera>();
  }
  return mainCamera.get();
}

CameraBrain* CameraService::MainCameraBrain() {
  if (!mainCameraBrain) {
    Camera* main = MainCamera();
    mainCameraBrain = main ? main->GetComponent<CameraBrain>() : nullptr;
  }
  return mainCameraBrain.get();
}

void CameraService::SetOverlayCamera(Camera* camera, bool clearOverlayCameras) {
  if (!camera) camera = UICamera();
  Camera* main = MainCamera();
  if (!camera || !main) {
    // When both are missing, the message names the main camera.
    engine::Log::Info(std::string("Overlay camera skipped: no ") + (main ? "UI camera" : "main camera"));
    return;
  }
  if (clearOverlayCameras) main->ClearOverlayCameras();
  main->AddOverlayCamera(camera);
}

void CameraService::SetActiveCamera(VirtualCamera* target) {
  if (!engine::IsAlive(target)) return;
  // Disabling comes first: if target is already the active camera, the reverse order would leave
  // it switched off.
  if (activeVirtualCamera) activeVirtualCamera->SetEnabled(false);
  target->SetEnabled(true);
  activeVirtualCamera = target;
}

void CameraService::CloseActiveCamera() {
  // The reference is kept, so activeVirtualCamera still names the camera just switched off.
  if (activeVirtualCamera) activeVirtualCamera->SetEnabled(false);
}

void CameraService::Shake(Vector3 direction, float duration, int vibrato, float elasticity) {
  VirtualCamera* cam = activeVirtualCamera.get();
  if (!cam) {
    engine::Log::Info("Shake skipped: there is no active camera");
    return;
  }
  shakeSequence.Kill(false);
  // A punch killed half-way leaves its camera turned. The new punch starts from there on the
  // same camera and brings the view back to rest; another camera is put at rest at once.
  Vector3 carry = Vector3::zero();
  if (VirtualCamera* previous = punchedCamera.get()) {
    if (previous == cam) {
      // Read after the old sequence is killed, so no further tween step changes the rotation taken
      // over here.
      carry = previous->shakeRotation();
    } else {
      previous->SetShakeRotation(Vector3::zero());
    }
  }
  punchedCamera = cam;

  // Shared by both tweens, whose callbacks run after this method has returned; hence the shared
  // pointer.
  struct Punched {
    Vector3 punch;
    float carried = 1.0f;
  };
  auto state = std::make_shared<Punched>();
  engine::Ref<VirtualCamera> target = cam;
  auto apply = [state, target, carry] {
    // The two tweens write one rotation, so each step sets the sum. With a carry of 4 on an axis,
    // halfway through the duration the old turn still adds 2 to the punch, and at the end 0.
    if (target) target->SetShakeRotation(state->punch + carry * state->carried);
  };
  engine::Tween punch = engine::Tweens::Punch([state] { return state->punch; },
                                              [state, apply](Vector3 v) {
                                                state->punch = v;
                                                apply();
                                              },
                                              direction, duration, vibrato, elasticity);
  engine::Tween settle = engine::Tweens::Virtual::Float(1.0f, 0.0f, duration, [state, apply](float f) {
                           state->carried = f;
                           apply();
                         }).SetEase(engine::Ease::Linear);
  shakeSequence = engine::Tweens::Sequence();
  // Join runs the settling beside the punch, not after it, so both end together.
  shakeSequence.Append(punch).Join(settle).SetLink(cam);
}

VirtualCamera* CameraService::ResolveCamera(VirtualCamera* cam) {
  // A destroyed camera is treated like none given; the result is null when there is no brain
  // either.
  if (engine::IsAlive(cam)) return cam;
  CameraBrain* brain = MainCameraBrain();
  return brain ? brain->ActiveVirtualCamera() : nullptr;
}

NoiseSettings* CameraService::ResolveNoise(NoiseSettings* noise) const {
  return engine::IsAlive(noise) ? noise : noiseSettings.get();
}

void CameraService::Punch(float duration, VirtualCamera* cam, NoiseSettings* noise) {
  VirtualCamera* target = ResolveCamera(cam);
  if (!target) {
    engine::Log::Info("Punch skipped: there is no camera to shake");
    return;
  }
  engine::StartSequence(this, ShakeActiveCamera(target, ResolveNoise(noise), duration));
}

// Takes references by value, so that it can notice between frames that an object was destroyed.
engine::Task<> CameraService::ShakeActiveCamera(engine::Ref<VirtualCamera> camera, engine::Ref<NoiseSettings> profile,
                                                float duration) {
  if (!camera) co_return;
  engine::Ref<CameraNoise> channel = NoiseChannelOf(camera.get());
  channel->SetNoiseProfile(profile.get());
  float timer = 0.0f;
  while (timer < duration) {
    // The camera may have been destroyed while the coroutine waited for the frame.
    if (!channel) co_return;
    timer += engine::Time::deltaTime();
    // Falls in a straight line: with a duration of 2 the gain is 0.75 at 0.5 seconds, and 0 at 2
    // or beyond, where the clamp keeps it from going negative.
    float gain = 1.0f - std::clamp(duration > 0.0f ? timer / duration : 1.0f, 0.0f, 1.0f);
    channel->SetAmplitudeGain(gain);
    channel->SetFrequencyGain(gain);
    co_await engine::NextFrame();
  }
  if (!channel) co_return;
  channel->SetNoiseProfile(nullptr);
  // The fade has left both gains near 0; back at 1, they do not mute the next profile put on this
  // channel.
  channel->SetAmplitudeGain(1.0f);
  channel->SetFrequencyGain(1.0f);
}

void CameraService::StartShake(VirtualCamera* cam, NoiseSettings* noise) {
  // Only one held shake exists at a time; the earlier camera is released before the new one is
  // recorded.
  if (currentlyShakingCam) StopShake();
  VirtualCamera* target = ResolveCamera(cam);
  if (!target) {
    engine::Log::Info("StartShake skipped: there is no camera to shake");
    return;
  }
  currentlyShakingCam = target;
  CameraNoise* channel = NoiseChannelOf(target);
  currentShakeChannel = channel;
  channel->SetNoiseProfile(ResolveNoise(noise));
  channel->SetAmplitudeGain(1.0f);
  channel->SetFrequencyGain(1.0f);
}

void CameraService::StopShake() {
  if (!currentlyShakingCam) {
    engine::Log::Info(kNoShakingCam);
    return;
  }
  if (currentShakeChannel) currentShakeChannel->SetNoiseProfile(nullptr);
  // This reference marks a held shake as running; the channel's own reference is left and replaced
  // by the next StartShake.
  currentlyShakingCam = nullptr;
}

void CameraService::SetShakeSettings(std::optional<float> amplitudeGain, std::optional<float> frequencyGain) {
  if (!currentlyShakingCam || !currentShakeChannel) {
    engine::Log::Error(kNoShakingCam);
    return;
  }
  // An empty value leaves that gain as it is, so either can be changed alone.
  if (amplitudeGain) currentShakeChannel->SetAmplitudeGain(*amplitudeGain);
  if (frequencyGain) currentShakeChannel->SetFrequencyGain(*frequencyGain);
}

}  // namespace RuzaduVaved::CameraSystem
