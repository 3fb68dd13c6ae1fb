#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioMixerGroup.h"
#include "engine/audio/AudioMixerSnapshot.h"
#include "engine/core/Asset.h"
#include "engine/tween/Tween.h"

namespace engine {

// A mixer asset: a tree of groups under "Master", snapshots of their volumes, and parameters
// exposed by name. Made with a group "Master" and a snapshot "Snapshot", the current one.
class AudioMixer final : public Asset {
 public:
  explicit AudioMixer(std::string name = "AudioMixer");
  AudioMixer(const AudioMixer&) = delete;
  AudioMixer& operator=(const AudioMixer&) = delete;

  AudioMixerGroup* master() const { return groups_.front().get(); }
  // A group under `parent` (Master when null) at `volumeDecibels` now and in every snapshot.
  AudioMixerGroup* AddGroup(std::string name, AudioMixerGroup* parent = nullptr, float volumeDecibels = 0.0f);
  // Groups whose path ("Master/Music") contains `subPath`, in the order they were added.
  std::vector<AudioMixerGroup*> FindMatchingGroups(std::string_view subPath) const;
  std::vector<AudioMixerGroup*> groups() const;

  // A snapshot holding the current snapshot's volumes, to be changed with SetVolume.
  AudioMixerSnapshot* AddSnapshot(std::string name);
  AudioMixerSnapshot* FindSnapshot(std::string_view name) const;
  // The snapshot last transitioned to.
  AudioMixerSnapshot* currentSnapshot() const { return current_; }

  // Blends every group volume from where it is to `snapshot`, linearly in dB over `seconds` of
  // unscaled time, on the tween clock; a new transition replaces a running one. Zero seconds
  // applies the snapshot at once (and returns an empty tween).
  Tween TransitionTo(AudioMixerSnapshot* snapshot, float seconds);

  // Exposes a group's volume under `name`; false when the name is taken or the group not ours.
  bool ExposeParameter(std::string name, AudioMixerGroup* group);
  // Sets an exposed volume (dB); snapshots leave it alone until ClearFloat. False when unknown.
  bool SetFloat(std::string_view name, float value);
  bool GetFloat(std::string_view name, float& value) const;
  // Hands the parameter back to the snapshots: it takes the current snapshot's value.
  bool ClearFloat(std::string_view name);

 private:
  struct Parameter {
    std::string name;
    AudioMixerGroup* group;
    bool overridden = false;
  };
  const Parameter* FindParameter(std::string_view name) const;
  bool Overridden(const AudioMixerGroup& group) const;
  void Blend(const std::vector<float>& from, const AudioMixerSnapshot& to, float t);

  std::vector<std::unique_ptr<AudioMixerGroup>> groups_;
  std::vector<std::unique_ptr<AudioMixerSnapshot>> snapshots_;
  std::vector<Parameter> parameters_;
  AudioMixerSnapshot* current_ = nullptr;
  Tween transition_;
};

}  // namespace engine
