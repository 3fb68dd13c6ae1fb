/*
 * Follows playback of audio sources sample by sample. Most tests play a ramp clip whose frame i
 * holds 0.001 * (i + 1), so an output value tells which clip frame was heard; others use constant
 * clips where levels matter. Rendering is what moves playback on, either directly by a number of
 * frames or through the context's frame time. State such as time and isPlaying is therefore read
 * after rendering.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSynth.h"
#include "engine/core/Object.h"
#include "tests/engine/audio/AudioFixture.h"

using namespace engine;

namespace {

class AudioSourceTest : public duz::test::AudioFixture {};

TEST_F(AudioSourceTest, MixesTwoSourcesAtTheirVolumes) {
  // 0.1 s at 8 kHz makes both clips 800 frames long.
  auto sine = AudioSynth::Tone("sine", Waveform::Sine, 440.0f, 0.1f, 0.5f, AdsrEnvelope::Flat(), kRate);
  auto square = AudioSynth::Tone("square", Waveform::Square, 1000.0f, 0.1f, 0.4f, AdsrEnvelope::Flat(), kRate);
  Source(sine.get(), 0.6f)->Play();
  Source(square.get(), 0.3f)->Play();

  std::vector<float> out = Render(600);
  for (int i = 0; i < 600; ++i) {
    double a = 0.5 * std::sin(2.0 * std::numbers::pi * 440.0 * i / kRate);
    // The square has eight frames a cycle, four at +0.4 and four at -0.4. At frame 0 the sine is
    // zero, so the mix is 0.3 * 0.4 = 0.12.
    double b = 0.4 * (std::fmod(1000.0 * i / kRate, 1.0) < 0.5 ? 1.0 : -1.0);
    ASSERT_NEAR(out[static_cast<std::size_t>(i)], 0.6 * a + 0.3 * b, 1e-5) << "frame " << i;
  }
  // 800 frames long: the rest of the clip, then silence.
  std::vector<float> tail = Render(400);
  // The first render used 600 frames, so index 199 here is clip frame 799, the last one.
  EXPECT_NE(tail[199], 0.0f);
  EXPECT_EQ(tail[200], 0.0f);
  EXPECT_EQ(tail[399], 0.0f);
}

TEST_F(AudioSourceTest, PitchAndClipRateSetThePace) {
  struct Case {
    float pitch;
    int clipRate;
    int expectedFrames;  // output frames the 400-frame clip lasts
  };
  for (Case c : {Case{1.0f, kRate, 400}, Case{2.0f, kRate, 200}, Case{0.5f, kRate, 800}, Case{1.0f, 2 * kRate, 200},
                 Case{2.0f, kRate / 2, 400}}) {
    SCOPED_TRACE("pitch " + std::to_string(c.pitch) + ", clip at " + std::to_string(c.clipRate) + " Hz");
    auto clip = Ramp(400, c.clipRate);
    AudioSource* s = Source(clip.get());
    s->SetPitch(c.pitch);
    s->Play();
    // Clip frames passed per output frame. A 16 kHz clip at pitch 1 gives 2, so 400 frames last
    // 200.
    double step = c.pitch * c.clipRate / kRate;
    // Stops one frame short of the end, so that the single frame rendered below is the one that
    // finishes the voice.
    std::vector<float> out = Render(c.expectedFrames - 1);
    for (int i : {0, 1, 2, 3, c.expectedFrames / 2 + 1, c.expectedFrames - 2}) {
      double pos = i * step;  // between two frames: the straight line between them
      // At pitch 0.5, output frame 3 falls at 1.5: frame 1 holds 0.002, and half the way to the
      // next adds 0.0005.
      double expected = 0.001 * (std::floor(pos) + 1) + 0.001 * (pos - std::floor(pos));
      EXPECT_NEAR(out[static_cast<std::size_t>(i)], expected, 1e-6) << "frame " << i;
    }
    EXPECT_TRUE(s->isPlaying());
    Render(1);
    EXPECT_FALSE(s->isPlaying());
    EXPECT_EQ(s->time(), 0.0f);
    // Takes this case's source away before the next case adds its own.
    Object::Destroy(s->gameObject());
    ctx.Frame();
  }
}

TEST_F(AudioSourceTest, LoopWrapsToTheStartAndTimeFollows) {
  auto clip = Ramp(100);
  AudioSource* s = Source(clip.get());
  s->SetLoop(true);
  s->Play();
  // Two and a half passes over 100 frames, which leaves the position at 50.
  std::vector<float> out = Render(250);
  for (int i : {0, 99, 100, 101, 199, 200, 249}) {
    EXPECT_FLOAT_EQ(out[static_cast<std::size_t>(i)], 0.001f * static_cast<float>(i % 100 + 1)) << "frame " << i;
  }
  EXPECT_TRUE(s->isPlaying());
  EXPECT_FLOAT_EQ(s->time(), 50.0f / kRate);

  // Loop off while playing: it runs to the end of this pass and stops.
  s->SetLoop(false);
  out = Render(60);
  // The pass had 50 frames left, so index 49 is the clip's last frame and index 50 is silence.
  EXPECT_FLOAT_EQ(out[49], 0.1f);
  EXPECT_EQ(out[50], 0.0f);
  EXPECT_FALSE(s->isPlaying());
}

TEST_F(AudioSourceTest, OneShotsOverlapEachOtherAndTheMainVoice) {
  auto shot = Ramp(100);
  auto music = Clip(1000, [](int) { return 0.1f; });
  AudioSource* s = Source(music.get(), 0.5f);
  s->Play();
  s->PlayOneShot(shot.get());
  Render(40);
  s->PlayOneShot(shot.get(), 0.5f);
  std::vector<float> out = Render(100);
  for (int i : {0, 30, 59, 60, 99}) {
    // The first shot was 40 frames in when the second began, so it is at clip frame i + 40 and has
    // 60 left. The source volume scales all three voices, and the second shot has its own 0.5 on
    // top: frame 0 is 0.5 * (0.1 + 0.041 + 0.0005) = 0.07075.
    float first = i < 60 ? 0.001f * static_cast<float>(i + 41) : 0.0f;
    float second = 0.001f * static_cast<float>(i + 1);
    EXPECT_NEAR(out[static_cast<std::size_t>(i)], 0.5f * (0.1f + first + 0.5f * second), 1e-6) << "frame " << i;
  }
  // Stop ends the one-shots with the main voice.
  s->Stop();
  EXPECT_FALSE(s->isPlaying());
  EXPECT_EQ(Render(10)[0], 0.0f);
  EXPECT_EQ(AudioSystem::Get().activeVoiceCount(), 0);
}

TEST_F(AudioSourceTest, PlaysAsLongAsAOneShotDoes) {
  auto shot = Ramp(100);
  // With no main clip, the one-shot alone decides whether the source is playing. The null shot is
  // only logged and does not disturb the one under way.
  AudioSource* s = Source(nullptr);
  s->PlayOneShot(shot.get());
  s->PlayOneShot(nullptr);
  EXPECT_TRUE(ctx.log().Has("PlayOneShot was called with a null audio clip"));
  EXPECT_TRUE(s->isPlaying());
  Render(99);
  EXPECT_TRUE(s->isPlaying());
  Render(1);
  EXPECT_FALSE(s->isPlaying());
}

TEST_F(AudioSourceTest, PauseHoldsThePlaceAndPlayOrUnPauseResume) {
  auto clip = Ramp(400);
  AudioSource* s = Source(clip.get());
  s->Play();
  Render(100);
  s->Pause();
  EXPECT_FALSE(s->isPlaying());
  EXPECT_EQ(Render(50)[0], 0.0f);
  EXPECT_FLOAT_EQ(s->time(), 100.0f / kRate);
  s->UnPause();
  // Frames 0 to 99 were heard before the pause, so the next one is frame 100, with value 0.101.
  // The 50 frames rendered meanwhile do not count.
  EXPECT_FLOAT_EQ(Render(1)[0], 0.101f);

  s->Pause();
  s->Play();  // resumes rather than restarts
  EXPECT_FLOAT_EQ(Render(1)[0], 0.102f);
  s->Play();  // while playing: from the start
  EXPECT_FLOAT_EQ(Render(1)[0], 0.001f);
}

TEST_F(AudioSourceTest, TimeSeeksAndSetsWhereTheNextPlayStarts) {
  auto clip = Ramp(400);
  AudioSource* s = Source(clip.get());
  // A time set while stopped is kept as the starting point for Play, and during playback SetTime
  // jumps at once. Stop returns it to zero.
  s->SetTime(200.0f / kRate);
  EXPECT_FLOAT_EQ(s->time(), 200.0f / kRate);
  s->Play();
  EXPECT_FLOAT_EQ(Render(1)[0], 0.201f);
  s->SetTime(10.0f / kRate);
  EXPECT_FLOAT_EQ(Render(1)[0], 0.011f);
  s->Stop();
  EXPECT_EQ(s->time(), 0.0f);
}

TEST_F(AudioSourceTest, PlayDelayedWaitsBeforeStarting) {
  auto clip = Ramp(100);
  AudioSource* s = Source(clip.get());
  s->PlayDelayed(50.0f / kRate);
  // A source waiting out its delay already counts as playing. The 50 frames of delay are silent,
  // and clip frame 0 comes at index 50.
  EXPECT_TRUE(s->isPlaying());
  std::vector<float> out = Render(60);
  EXPECT_EQ(out[49], 0.0f);
  EXPECT_FLOAT_EQ(out[50], 0.001f);
}

TEST_F(AudioSourceTest, VolumePitchAndMuteChangesReachAPlayingVoice) {
  auto clip = Clip(10000, [](int) { return 0.5f; });
  AudioSource* s = Source(clip.get());
  s->Play();
  Render(10);
  s->SetVolume(0.5f);
  // Gain changes are spread over a short ramp, never a step.
  std::vector<float> out = Render(SoftwareMixer::kGainRampFrames + 10);
  // The gain falls from 1 to 0.5, so the constant clip goes from 0.5 to 0.25. The first frame
  // already lies between the two.
  EXPECT_GT(out[0], 0.25f);
  EXPECT_LT(out[0], 0.5f);
  EXPECT_FLOAT_EQ(out.back(), 0.25f);
  s->SetMute(true);
  EXPECT_EQ(Render(SoftwareMixer::kGainRampFrames + 1).back(), 0.0f);
  EXPECT_TRUE(s->isPlaying());
  // Muted playback still moves on.
  EXPECT_NEAR(s->time(), (20.0f + 2 * SoftwareMixer::kGainRampFrames + 1) / kRate, 1e-6);
}

TEST_F(AudioSourceTest, PlaybackFollowsRealFrameTimeEvenWhenTheGameIsStopped) {
  auto clip = Ramp(800);  // 0.1 s
  AudioSource* s = Source(clip.get());
  ctx.SetTimeScale(0.0f);
  s->Play();
  // Five frames of 0.01 s move an 800-frame clip by 0.05 s. Nine leave it still playing, and
  // eleven go past its 0.1 s without depending on rounding at the exact end.
  ctx.Frames(5, 0.01f);
  EXPECT_NEAR(s->time(), 0.05f, 1e-6);
  ctx.Frames(4, 0.01f);
  EXPECT_TRUE(s->isPlaying());
  ctx.Frames(2, 0.01f);
  EXPECT_FALSE(s->isPlaying());
}

TEST_F(AudioSourceTest, LifecycleStartsWithPlayOnAwakeAndStopsWhenDisabledOrDestroyed) {
  auto clip = Ramp(8000);
  GameObject* go = ctx.Create("speaker");
  // Inactive before the component is added, so that the clip is in place when activation triggers
  // play-on-awake.
  go->SetActive(false);
  auto* s = go->AddComponent<AudioSource>();
  s->SetClip(clip.get());
  EXPECT_TRUE(s->playOnAwake());
  EXPECT_FALSE(s->isPlaying());
  go->SetActive(true);
  EXPECT_TRUE(s->isPlaying());

  Render(100);
  s->SetEnabled(false);
  EXPECT_FALSE(s->isPlaying());
  // Disabling stops rather than pauses: the 100 frames played are forgotten.
  EXPECT_EQ(s->time(), 0.0f);
  s->Play();
  EXPECT_TRUE(ctx.log().Has("Can not play a disabled audio source"));
  EXPECT_FALSE(s->isPlaying());

  s->SetEnabled(true);  // play-on-awake plays at every enable, from the start
  EXPECT_FLOAT_EQ(Render(1)[0], 0.001f);

  auto* quiet = ctx.Create("quiet")->AddComponent<AudioSource>();
  quiet->SetPlayOnAwake(false);
  quiet->SetClip(clip.get());
  // The off and on again would start a source that has play-on-awake set.
  quiet->SetEnabled(false);
  quiet->SetEnabled(true);
  EXPECT_FALSE(quiet->isPlaying());

  quiet->Play();
  // One voice is the speaker's, restarted when it was enabled again, and the other belongs to the
  // quiet source. Both must go with their objects.
  EXPECT_EQ(AudioSystem::Get().activeVoiceCount(), 2);
  Object::Destroy(go);
  Object::Destroy(quiet);
  ctx.Frame();
  EXPECT_EQ(AudioSystem::Get().activeVoiceCount(), 0);
  EXPECT_EQ(Render(1)[0], 0.0f);
}

TEST_F(AudioSourceTest, ACopiedSourceHasTheSettingsButNotThePlayback) {
  auto clip = Ramp(8000);
  AudioSource* s = Source(clip.get(), 0.4f);
  s->SetPlayOnAwake(false);
  s->SetLoop(true);
  s->Play();
  // The original is playing when it is copied. Settings carry over, but the voice stays with the
  // original, so stopping the copy must not reach it.
  GameObject* copy = Object::Instantiate(s->gameObject());
  auto* c = copy->GetComponent<AudioSource>();
  EXPECT_EQ(c->clip(), clip.get());
  EXPECT_FLOAT_EQ(c->volume(), 0.4f);
  EXPECT_TRUE(c->loop());
  EXPECT_FALSE(c->isPlaying());
  c->Stop();
  EXPECT_TRUE(s->isPlaying());
}

TEST_F(AudioSourceTest, AnotherClipStopsTheMainVoice) {
  auto a = Ramp(800);
  auto b = Ramp(800);
  AudioSource* s = Source(a.get());
  s->Play();
  s->SetClip(b.get());
  // The voice was playing the old clip, so changing the clip ends it, and playback needs a new
  // Play, which begins at frame 0.
  EXPECT_FALSE(s->isPlaying());
  s->Play();
  EXPECT_FLOAT_EQ(Render(1)[0], 0.001f);
}

}  // namespace
