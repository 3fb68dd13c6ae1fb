#pragma once

#include <string>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

class AudioMixer;
class AudioMixerGroup;

// A named set of group volumes of one mixer.
class AudioMixerSnapshot final : public Object {
 public:
  AudioMixerSnapshot(AudioMixer* mixer, std::string name, std::vector<float> volumes);

  AudioMixer* audioMixer() const { return mixer_; }

  // Moves the mixer's group volumes to this snapshot over `seconds` of real time.
  void TransitionTo(float seconds);

  // The group's volume (dB) in this snapshot.
  float volume(const AudioMixerGroup* group) const;
  void SetVolume(const AudioMixerGroup* group, float decibels);

 private:
  friend class AudioMixer;
  AudioMixer* mixer_;
  std::vector<float> volumes_;  // by group index
};

}  // namespace engine
