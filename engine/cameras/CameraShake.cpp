/*
 * Builds tweens that shake a virtual camera, either through its shake rotation or by fading the
 * gains of a noise component on its object. Both return an empty Tween for a camera that is not
 * alive. Their callbacks capture Ref handles and test them on each call, so a target that has gone
 * is skipped.
 */
#include "engine/cameras/CameraShake.h"

#include "engine/cameras/CameraNoise.h"
#include "engine/cameras/VirtualCamera.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"

namespace engine {

Tween CameraShake::Punch(VirtualCamera* camera, Vector3 direction, float duration, int vibrato, float elasticity) {
  if (!IsAlive(camera)) return Tween();
  Ref<VirtualCamera> cam = camera;
  return Tweens::Punch([cam] { return cam ? cam->shakeRotation() : Vector3::zero(); },
                       [cam](Vector3 v) {
                         if (cam) cam->SetShakeRotation(v);
                       },
                       direction, duration, vibrato, elasticity)
      .SetTarget(camera);
}

Tween CameraShake::FadingNoise(VirtualCamera* camera, NoiseSettings* profile, float duration) {
  if (!IsAlive(camera)) return Tween();
  CameraNoise* channel = camera->gameObject()->GetComponent<CameraNoise>();
  if (!channel) channel = camera->gameObject()->AddComponent<CameraNoise>();
  // The object's channel is reused, so a new call replaces the profile of a shake still running.
  channel->SetNoiseProfile(profile);
  Ref<CameraNoise> noise = channel;
  // The fade ends with both gains at 0; without this reset a profile set later would not move the
  // camera.
  auto rest = [noise] {
    if (!noise) return;
    noise->SetNoiseProfile(nullptr);
    noise->SetAmplitudeGain(1.0f);
    noise->SetFrequencyGain(1.0f);
  };
  return Tweens::Virtual::Float(1.0f, 0.0f, duration,
                                [noise](float gain) {
                                  if (!noise) return;
                                  noise->SetAmplitudeGain(gain);
                                  noise->SetFrequencyGain(gain);
                                })
      .SetEase(Ease::Linear)
      .SetLink(channel)
      .OnComplete(rest);
}

}  // namespace engine
