/*
 * Builds volume and pitch tweens by giving To a getter and a setter that work on the source, which
 * is also passed as the tween's target.
 */
#include "engine/audio/AudioTweens.h"

#include "engine/tween/Tweens.h"

namespace engine::Tweens {

Tween Fade(AudioSource* source, float endVolume, float duration) {
  return To(
      source, [source] { return source->volume(); }, [source](float v) { source->SetVolume(v); }, endVolume, duration);
}

Tween FadePitch(AudioSource* source, float endPitch, float duration) {
  return To(
      source, [source] { return source->pitch(); }, [source](float v) { source->SetPitch(v); }, endPitch, duration);
}

}  // namespace engine::Tweens
