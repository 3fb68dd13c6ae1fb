#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/tween/Tween.h"

// Tweens of audio sources, bound to the source (they die silently with it, and
// Tweens::Kill(source) finds them). A null or destroyed source gives an empty handle.
// Mixer snapshots have their own: AudioMixer::TransitionTo.
namespace engine::Tweens {

Tween Fade(AudioSource* source, float endVolume, float duration);
Tween FadePitch(AudioSource* source, float endPitch, float duration);

}  // namespace engine::Tweens
