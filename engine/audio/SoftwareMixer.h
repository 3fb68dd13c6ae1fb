#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace engine {

// Mixes playing voices into interleaved float stereo. Not thread-safe: whoever pulls from it on
// another thread (the device backend) holds its lock around every call, the game thread's too.
// Mix allocates nothing and frees nothing; the game thread releases ended voices' samples.
class SoftwareMixer {
 public:
  using VoiceId = std::uint64_t;  // 0 is no voice

  struct VoiceStart {
    float gain = 1.0f;
    float pitch = 1.0f;
    bool loop = false;
    double startFrame = 0.0;  // clip frame to start at
    int delayFrames = 0;      // output frames of silence before it starts
  };

  explicit SoftwareMixer(int sampleRate = 48000);

  int sampleRate() const { return sampleRate_; }
  void SetSampleRate(int rate);

  VoiceId Play(std::shared_ptr<const AudioClip::Samples> samples, const VoiceStart& start);
  void Stop(VoiceId id);
  void SetPaused(VoiceId id, bool paused);
  void Set(VoiceId id, float gain, float pitch, bool loop);
  void Seek(VoiceId id, double frame);
  // Playing, waiting out its delay or paused; false once it ended or was stopped.
  bool IsActive(VoiceId id) const;
  // The clip frame it is at; 0 when it is not active.
  double Position(VoiceId id) const;

  // Freezes every voice and outputs silence.
  void SetPaused(bool paused) { paused_ = paused; }
  bool paused() const { return paused_; }

  // Overwrites `out` (2 * frames values) with the mix of the next `frames` output frames and
  // moves every voice on. With a null `out` the voices only move on.
  void Mix(float* out, int frames);

  // Game thread: drops the samples of ended voices so clip memory is never freed while mixing.
  void ReleaseEnded();
  int activeVoiceCount() const;

  // Output frames over which a gain change is spread, so fades and mutes do not click.
  static constexpr int kGainRampFrames = 128;

 private:
  struct Voice {
    std::shared_ptr<const AudioClip::Samples> samples;
    double position = 0.0;
    float gain = 1.0f;
    float appliedGain = 1.0f;
    float pitch = 1.0f;
    int delay = 0;
    std::uint32_t generation = 0;
    bool active = false;
    bool paused = false;
    bool loop = false;
  };

  Voice* Find(VoiceId id);
  const Voice* Find(VoiceId id) const;
  void MixVoice(Voice& v, float* out, int frames) const;
  void AdvanceVoice(Voice& v, int frames) const;
  // Puts a position that left the clip back into it (loop) or ends the voice; false when it ended.
  static bool Wrap(Voice& v, double length);

  std::vector<Voice> voices_;
  int sampleRate_;
  bool paused_ = false;
};

}  // namespace engine
