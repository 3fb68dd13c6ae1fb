/*
 * Mixes voices held in reusable slots. Play fills a slot and returns an id made of slot and
 * generation; later calls resolve the id through Find, so an id whose voice has ended does
 * nothing. Mix sends each running voice through MixVoice, or through AdvanceVoice when there is no
 * output buffer, and both leave the end of the clip to Wrap. Ending a voice only clears its active
 * flag; its samples stay until ReleaseEnded or until Play reuses the slot.
 */
#include "engine/audio/SoftwareMixer.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
// The low half of an id is the slot index plus one, which keeps 0 free for no voice. Generation 2
// in slot index 0 gives 0x200000001.
std::uint32_t SlotOf(SoftwareMixer::VoiceId id) { return static_cast<std::uint32_t>(id & 0xFFFFFFFFu); }
std::uint32_t GenerationOf(SoftwareMixer::VoiceId id) { return static_cast<std::uint32_t>(id >> 32); }
}  // namespace

SoftwareMixer::SoftwareMixer(int sampleRate) : sampleRate_(sampleRate > 0 ? sampleRate : 48000) {}

void SoftwareMixer::SetSampleRate(int rate) {
  if (rate > 0) sampleRate_ = rate;
}

SoftwareMixer::Voice* SoftwareMixer::Find(VoiceId id) {
  std::uint32_t slot = SlotOf(id);
  if (slot == 0 || slot > voices_.size()) return nullptr;
  Voice& v = voices_[slot - 1];
  return v.active && v.generation == GenerationOf(id) ? &v : nullptr;
}

const SoftwareMixer::Voice* SoftwareMixer::Find(VoiceId id) const { return const_cast<SoftwareMixer*>(this)->Find(id); }

SoftwareMixer::VoiceId SoftwareMixer::Play(std::shared_ptr<const AudioClip::Samples> samples, const VoiceStart& start) {
  if (!samples || samples->frames() == 0) return 0;
  std::size_t slot = 0;
  while (slot < voices_.size() && voices_[slot].active) ++slot;
  if (slot == voices_.size()) voices_.emplace_back();
  Voice& v = voices_[slot];
  // Read before the reset below wipes it. Each reuse of a slot raises the generation, so ids of
  // its former voice stop matching in Find.
  std::uint32_t generation = v.generation + 1;
  double length = samples->frames();
  v = Voice{};
  v.samples = std::move(samples);
  v.generation = generation;
  // Both gains start equal, so a new voice begins at its level without a ramp.
  v.gain = v.appliedGain = start.gain;
  v.pitch = start.pitch;
  v.loop = start.loop;
  v.delay = std::max(0, start.delayFrames);
  v.position = std::clamp(start.startFrame, 0.0, length - 1.0);
  // Backwards playback from the start of a clip starts at its end.
  if (start.pitch < 0.0f && start.startFrame <= 0.0) v.position = length - 1.0;
  v.active = true;
  return (static_cast<VoiceId>(generation) << 32) | static_cast<VoiceId>(slot + 1);
}

void SoftwareMixer::Stop(VoiceId id) {
  if (Voice* v = Find(id)) v->active = false;
}

void SoftwareMixer::SetPaused(VoiceId id, bool paused) {
  if (Voice* v = Find(id)) v->paused = paused;
}

void SoftwareMixer::Set(VoiceId id, float gain, float pitch, bool loop) {
  if (Voice* v = Find(id)) {
    v->gain = gain;
    v->pitch = pitch;
    v->loop = loop;
  }
}

void SoftwareMixer::Seek(VoiceId id, double frame) {
  if (Voice* v = Find(id)) v->position = std::clamp(frame, 0.0, static_cast<double>(v->samples->frames()) - 1.0);
}

bool SoftwareMixer::IsActive(VoiceId id) const { return Find(id) != nullptr; }

double SoftwareMixer::Position(VoiceId id) const {
  const Voice* v = Find(id);
  return v ? v->position : 0.0;
}

bool SoftwareMixer::Wrap(Voice& v, double length) {
  if (v.position >= 0.0 && v.position < length) return true;
  if (!v.loop) {
    v.active = false;
    v.position = 0.0;
    return false;
  }
  // For a clip of 100 frames, 103.5 becomes 3.5; -2 stays -2 after fmod and becomes 98 with the
  // length added. fmod also copes with a step that spans several loops.
  v.position = std::fmod(v.position, length);
  if (v.position < 0.0) v.position += length;
  if (v.position >= length) v.position = 0.0;  // -tiny + length rounds up to length
  return true;
}

// Moves a voice in one step instead of frame by frame. With a delay of 100, 480 frames leave 380
// to play; a 44100 Hz clip at pitch 1 on a 48000 Hz mixer then moves 380 * 0.91875 = 349.125 clip
// frames. The gain jumps to its target, as nothing is heard.
void SoftwareMixer::AdvanceVoice(Voice& v, int frames) const {
  int wait = std::min(v.delay, frames);
  v.delay -= wait;
  frames -= wait;
  if (frames == 0) return;
  const AudioClip::Samples& s = *v.samples;
  v.position += static_cast<double>(v.pitch) * s.frequency / sampleRate_ * frames;
  Wrap(v, s.frames());
  v.appliedGain = v.gain;
}

void SoftwareMixer::MixVoice(Voice& v, float* out, int frames) const {
  int i = std::min(v.delay, frames);
  v.delay -= i;
  if (i == frames) return;
  const AudioClip::Samples& s = *v.samples;
  const float* data = s.data.data();
  const int length = s.frames();
  const double step = static_cast<double>(v.pitch) * s.frequency / sampleRate_;
  const bool stereo = s.channels == 2;
  float gain = v.appliedGain;
  // From 1 to 0 the gain falls by 1/128 a frame. A call that ends before the target is reached
  // stores the gain so far, and the next call spreads the remaining difference over 128 frames
  // again.
  const float rampStep = (v.gain - v.appliedGain) / kGainRampFrames;
  for (; i < frames; ++i) {
    if (gain != v.gain) {
      gain += rampStep;
      // Rounding can carry the ramp past its target; landing exactly on it ends the ramp.
      if ((rampStep > 0.0f && gain > v.gain) || (rampStep < 0.0f && gain < v.gain)) gain = v.gain;
    }
    int index = static_cast<int>(v.position);
    int next = index + 1;
    // After the last frame a loop blends into frame 0, while a one-shot holds its last value. At
    // position 99.25 of a 100-frame loop the output is three quarters frame 99 and one quarter
    // frame 0.
    if (next >= length) next = v.loop ? 0 : index;
    float frac = static_cast<float>(v.position - index);
    float left, right;
    if (stereo) {
      left = data[2 * index] + (data[2 * next] - data[2 * index]) * frac;
      right = data[2 * index + 1] + (data[2 * next + 1] - data[2 * index + 1]) * frac;
    } else {
      left = right = data[index] + (data[next] - data[index]) * frac;
    }
    // Added, not assigned: Mix has zeroed the buffer and other voices share it.
    out[2 * i] += left * gain;
    out[2 * i + 1] += right * gain;
    v.position += step;
    if (!Wrap(v, length)) break;
  }
  v.appliedGain = gain;
}

void SoftwareMixer::Mix(float* out, int frames) {
  if (frames <= 0) return;
  if (out) std::fill(out, out + 2 * static_cast<std::size_t>(frames), 0.0f);
  // Comes after the fill, so a paused mixer still outputs zeros while positions, delays and ramps
  // stand still.
  if (paused_) return;
  for (Voice& v : voices_) {
    if (!v.active || v.paused) continue;
    if (out) {
      MixVoice(v, out, frames);
    } else {
      AdvanceVoice(v, frames);
    }
  }
  if (out) {
    for (int i = 0; i < 2 * frames; ++i) out[i] = std::clamp(out[i], -1.0f, 1.0f);
  }
}

void SoftwareMixer::ReleaseEnded() {
  for (Voice& v : voices_) {
    if (!v.active) v.samples.reset();
  }
}

int SoftwareMixer::activeVoiceCount() const {
  return static_cast<int>(std::count_if(voices_.begin(), voices_.end(), [](const Voice& v) { return v.active; }));
}

}  // namespace engine
