/*
 * Stores one volume per group, found by group index, and leaves the blending to the mixer.
 */
#include "engine/audio/AudioMixerSnapshot.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioMixerGroup.h"

namespace engine {

AudioMixerSnapshot::AudioMixerSnapshot(AudioMixer* mixer, std::string name, std::vector<float> volumes)
    : Object(std::move(name)), mixer_(mixer), volumes_(std::move(volumes)) {}

void AudioMixerSnapshot::TransitionTo(float seconds) { mixer_->TransitionTo(this, seconds); }

float AudioMixerSnapshot::volume(const AudioMixerGroup* group) const {
  // An index from another mixer would pick an unrelated entry or run past the end, so such groups
  // read as 0 dB.
  if (!group || group->audioMixer() != mixer_) return 0.0f;
  return volumes_[static_cast<std::size_t>(group->index())];
}

void AudioMixerSnapshot::SetVolume(const AudioMixerGroup* group, float decibels) {
  if (!group || group->audioMixer() != mixer_ || std::isnan(decibels)) return;
  // Only the stored value changes here; the group follows when a transition applies it.
  volumes_[static_cast<std::size_t>(group->index())] =
      std::clamp(decibels, AudioMixerGroup::kMinVolume, AudioMixerGroup::kMaxVolume);
}

}  // namespace engine
