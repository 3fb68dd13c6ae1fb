/*
 * Runs a tree of volume groups whose levels come either from snapshots or from exposed parameters.
 * A group's index is its place in groups_ and also in each snapshot's volume list, so the two must
 * grow together. TransitionTo drives Blend, which writes the group volumes but passes over any
 * group held by an overridden parameter. SetFloat takes such a hold and ClearFloat gives it up.
 */
#include "engine/audio/AudioMixer.h"

#include <algorithm>
#include <cmath>

#include "engine/tween/Tweens.h"

namespace engine {

AudioMixer::AudioMixer(std::string name) : Asset(std::move(name)) {
  groups_.push_back(std::make_unique<AudioMixerGroup>(this, "Master", nullptr, 0));
  // The single 0 dB entry belongs to Master, which has index 0.
  snapshots_.push_back(std::make_unique<AudioMixerSnapshot>(this, "Snapshot", std::vector<float>{0.0f}));
  current_ = snapshots_.front().get();
}

AudioMixerGroup* AudioMixer::AddGroup(std::string name, AudioMixerGroup* parent, float volumeDecibels) {
  if (!parent) parent = master();
  if (parent->audioMixer() != this) return nullptr;
  // Taken before the group is appended, so it equals the position the group will get.
  int index = static_cast<int>(groups_.size());
  auto group = std::make_unique<AudioMixerGroup>(this, std::move(name), parent, index);
  group->SetVolume(volumeDecibels);
  // Reads the volume back from the group so that snapshots store the clamped value. Without an
  // entry in each snapshot, lookups by this group's index would run past the end.
  for (auto& s : snapshots_) s->volumes_.push_back(group->volume());
  parent->children_.push_back(group.get());
  groups_.push_back(std::move(group));
  return groups_.back().get();
}

std::vector<AudioMixerGroup*> AudioMixer::FindMatchingGroups(std::string_view subPath) const {
  std::vector<AudioMixerGroup*> out;
  for (auto& g : groups_) {
    if (g->path().find(subPath) != std::string::npos) out.push_back(g.get());
  }
  return out;
}

std::vector<AudioMixerGroup*> AudioMixer::groups() const {
  std::vector<AudioMixerGroup*> out;
  for (auto& g : groups_) out.push_back(g.get());
  return out;
}

AudioMixerSnapshot* AudioMixer::AddSnapshot(std::string name) {
  snapshots_.push_back(std::make_unique<AudioMixerSnapshot>(this, std::move(name), current_->volumes_));
  return snapshots_.back().get();
}

AudioMixerSnapshot* AudioMixer::FindSnapshot(std::string_view name) const {
  for (auto& s : snapshots_) {
    if (s->name() == name) return s.get();
  }
  return nullptr;
}

bool AudioMixer::Overridden(const AudioMixerGroup& group) const {
  // Several parameters may expose the same group, and one override among them is enough to hold
  // it.
  return std::any_of(parameters_.begin(), parameters_.end(),
                     [&](const Parameter& p) { return p.overridden && p.group == &group; });
}

void AudioMixer::Blend(const std::vector<float>& from, const AudioMixerSnapshot& to, float t) {
  for (auto& g : groups_) {
    if (Overridden(*g)) continue;
    auto i = static_cast<std::size_t>(g->index());
    // A group added while a transition runs has no entry in `from`, so it starts at its target and
    // stays there. Otherwise -20 dB to 0 dB at t = 0.5 gives -10 dB.
    float start = i < from.size() ? from[i] : to.volumes_[i];
    g->SetVolume(start + (to.volumes_[i] - start) * t);
  }
}

Tween AudioMixer::TransitionTo(AudioMixerSnapshot* snapshot, float seconds) {
  if (!snapshot || snapshot->audioMixer() != this) return Tween();
  // The old tween must end first, or both would write the same group volumes.
  transition_.Kill();
  current_ = snapshot;
  std::vector<float> from;
  for (auto& g : groups_) from.push_back(g->volume());
  // Written as a negation so that NaN, like zero and negative times, applies the snapshot at once.
  if (!(seconds > 0.0f)) {
    Blend(from, *snapshot, 1.0f);
    return Tween();
  }
  // The start volumes move into the callback, so each step is worked out from fixed ends and no
  // rounding error builds up.
  transition_ = Tweens::Virtual::Float(0.0f, 1.0f, seconds,
                                       [this, snapshot, from = std::move(from)](float t) { Blend(from, *snapshot, t); })
                    .SetEase(Ease::Linear)
                    .SetUpdate(true)
                    .SetTarget(this);
  return transition_;
}

const AudioMixer::Parameter* AudioMixer::FindParameter(std::string_view name) const {
  for (auto& p : parameters_) {
    if (p.name == name) return &p;
  }
  return nullptr;
}

bool AudioMixer::ExposeParameter(std::string name, AudioMixerGroup* group) {
  if (!group || group->audioMixer() != this || name.empty() || FindParameter(name)) return false;
  parameters_.push_back({std::move(name), group});
  return true;
}

bool AudioMixer::SetFloat(std::string_view name, float value) {
  auto* p = const_cast<Parameter*>(FindParameter(name));
  // NaN is refused before the override is set, so a failed call leaves the snapshots in control.
  if (!p || std::isnan(value)) return false;
  p->overridden = true;
  p->group->SetVolume(value);
  return true;
}

bool AudioMixer::GetFloat(std::string_view name, float& value) const {
  const Parameter* p = FindParameter(name);
  if (!p) return false;
  // Reads the group's live volume, so after SetFloat with 50 this gives the clamped 20.
  value = p->group->volume();
  return true;
}

bool AudioMixer::ClearFloat(std::string_view name) {
  auto* p = const_cast<Parameter*>(FindParameter(name));
  if (!p) return false;
  p->overridden = false;
  // Another parameter may still hold the same group, and then its volume stays as it is.
  if (!Overridden(*p->group)) p->group->SetVolume(current_->volume(p->group));
  return true;
}

}  // namespace engine
