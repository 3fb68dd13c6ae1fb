#pragma once

#include <string>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

class AudioMixer;

// A bus of a mixer: sources sent to it are scaled by its volume (dB) and those of its parents
// up to Master; a muted group, or a group under a muted one, is silent.
class AudioMixerGroup final : public Object {
 public:
  static constexpr float kMinVolume = -80.0f;  // at or below this a group is silent
  static constexpr float kMaxVolume = 20.0f;

  AudioMixerGroup(AudioMixer* mixer, std::string name, AudioMixerGroup* parent, int index);

  AudioMixer* audioMixer() const { return mixer_; }
  AudioMixerGroup* parent() const { return parent_; }
  const std::vector<AudioMixerGroup*>& children() const { return children_; }
  // "Master/Music/Menu".
  std::string path() const;
  int index() const { return index_; }

  float volume() const { return volume_; }
  void SetVolume(float decibels);
  bool mute() const { return mute_; }
  void SetMute(bool value) { mute_ = value; }

  // The linear gain through this group and its parents.
  float effectiveGain() const;

  static float DecibelsToLinear(float decibels);
  static float LinearToDecibels(float linear);

 private:
  friend class AudioMixer;
  AudioMixer* mixer_;
  AudioMixerGroup* parent_;
  std::vector<AudioMixerGroup*> children_;
  int index_;
  float volume_ = 0.0f;
  bool mute_ = false;
};

}  // namespace engine
