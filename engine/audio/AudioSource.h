#pragma once

#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixerGroup.h"
#include "engine/audio/SoftwareMixer.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transient.h"

namespace engine {

// Plays clips: one main voice (Play, looping or not) and any number of one-shots on top, all
// at the source's volume and pitch, through its output group. Playback runs on real time, not
// the scaled game clock. Disabling or destroying the source stops it; with play-on-awake it
// starts whenever it is enabled. Changes of volume, pitch, loop, mute and group reach the mix
// at the end of the frame.
class AudioSource : public Behaviour {
 public:
  AudioSource() = default;
  AudioSource(const AudioSource&) = default;  // settings only; the copy is not playing
  ~AudioSource() override;

  AudioClip* clip() const { return clip_.get(); }
  // Another clip stops the main voice.
  void SetClip(AudioClip* clip);
  float volume() const { return volume_; }
  void SetVolume(float value);  // 0..1
  float pitch() const { return pitch_; }
  void SetPitch(float value);  // -3..3; 2 plays twice as fast, negative backwards
  bool loop() const { return loop_; }
  void SetLoop(bool value) { loop_ = value; }
  bool mute() const { return mute_; }
  void SetMute(bool value) { mute_ = value; }
  bool playOnAwake() const { return playOnAwake_; }
  void SetPlayOnAwake(bool value) { playOnAwake_ = value; }
  // Kept for content; the mix is not positional.
  float spatialBlend() const { return spatialBlend_; }
  void SetSpatialBlend(float value);
  AudioMixerGroup* outputAudioMixerGroup() const { return output_.get(); }
  void SetOutputAudioMixerGroup(AudioMixerGroup* group) { output_ = group; }

  // A voice of this source plays or waits out its delay (not while paused).
  bool isPlaying() const;
  // Seconds into the main voice's clip; while stopped, where the next Play starts.
  float time() const;
  void SetTime(float seconds);

  // Starts the clip from the start (or from a time set while stopped); resumes when paused.
  void Play();
  void PlayDelayed(float seconds);
  // Plays `clip` once on top of whatever plays, at volume * volumeScale.
  void PlayOneShot(AudioClip* clip, float volumeScale = 1.0f);
  void Pause();
  void UnPause();
  void Stop();

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  friend class AudioSystem;
  struct OneShot {
    SoftwareMixer::VoiceId id;
    float scale;
  };

  bool CanPlay() const;
  float Gain(float listenerVolume) const;
  void StartMain(float delaySeconds);
  bool MainActive() const;
  // Hands the current settings to the voices; false once no voice is left.
  bool Apply(SoftwareMixer& mixer, float listenerVolume);
  void Release();

  Ref<AudioClip> clip_;
  Ref<AudioMixerGroup> output_;
  float volume_ = 1.0f;
  float pitch_ = 1.0f;
  float spatialBlend_ = 0.0f;
  bool loop_ = false;
  bool mute_ = false;
  bool playOnAwake_ = true;

  // Playback state, never copied.
  struct Runtime {
    SoftwareMixer::VoiceId main_ = 0;
    int mainFrequency_ = 1;
    std::vector<OneShot> oneShots_;
    float pendingTime_ = 0.0f;
    bool paused_ = false;
    bool tracked_ = false;
  };
  Transient<Runtime> run_;
};

}  // namespace engine
