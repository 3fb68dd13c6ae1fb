/*
 * Turns group volumes in decibels into one linear gain by multiplying along the parent chain up to
 * the root.
 */
#include "engine/audio/AudioMixerGroup.h"

#include <algorithm>
#include <cmath>

namespace engine {

AudioMixerGroup::AudioMixerGroup(AudioMixer* mixer, std::string name, AudioMixerGroup* parent, int index)
    : Object(std::move(name)), mixer_(mixer), parent_(parent), index_(index) {}

std::string AudioMixerGroup::path() const { return parent_ ? parent_->path() + "/" + name() : name(); }

void AudioMixerGroup::SetVolume(float decibels) {
  // std::clamp would let NaN through.
  if (std::isnan(decibels)) return;
  volume_ = std::clamp(decibels, kMinVolume, kMaxVolume);
}

float AudioMixerGroup::effectiveGain() const {
  float gain = 1.0f;
  for (const AudioMixerGroup* g = this; g; g = g->parent_) {
    if (g->mute_) return 0.0f;
    // Two groups at -6 dB each give about 0.5 * 0.5 = 0.25.
    gain *= DecibelsToLinear(g->volume_);
  }
  return gain;
}

float AudioMixerGroup::DecibelsToLinear(float decibels) {
  // The floor maps to exact silence, not to the 0.0001 that the formula gives at -80 dB.
  return decibels <= kMinVolume ? 0.0f : std::pow(10.0f, decibels / 20.0f);
}

float AudioMixerGroup::LinearToDecibels(float linear) {
  return linear <= 0.0f ? kMinVolume : std::max(kMinVolume, 20.0f * std::log10(linear));
}

}  // namespace engine
