/*
 * Checks mixer groups, snapshots and exposed parameters, both by the volumes they report and by
 * what comes out of the audio system. The measuring path plays a constant clip through a group,
 * renders one frame and divides by the clip's level, which leaves the gain of the whole chain.
 * Groups are set in decibels and their gains multiply from the group up to the master. Transitions
 * advance with the context's frames, so a test has to step time before it reads a volume.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioMixer.h"
#include "tests/engine/audio/AudioFixture.h"

using namespace engine;

namespace {

class AudioMixerTest : public duz::test::AudioFixture {
 protected:
  // Members are initialised in this order: the mixer has to exist before its groups, and Music
  // before Menu, which takes it as parent.
  AudioMixer mixer{"Mixer"};
  AudioMixerGroup* music = mixer.AddGroup("Music");
  AudioMixerGroup* menu = mixer.AddGroup("Menu", music);
  AudioMixerGroup* sfx = mixer.AddGroup("SFX", nullptr, -6.0f);
  // 100000 frames last 12.5 s at 8 kHz, longer than any test here plays it, so the end of the clip
  // never shows up as silence.
  std::shared_ptr<AudioClip> level = Clip(100000, [](int) { return 0.5f; });

  // Gain a constant 0.5 clip comes out at, through `group`.
  float GainThrough(AudioMixerGroup* group) {
    // A new voice starts at its full gain, with no ramp from an earlier one, so a single frame is
    // enough. Stopping it keeps it out of the next measurement.
    AudioSource* s = Source(level.get());
    s->SetOutputAudioMixerGroup(group);
    s->Play();
    float gain = Render(1)[0] / 0.5f;
    s->Stop();
    return gain;
  }
};

TEST_F(AudioMixerTest, GroupsFormATreeUnderMaster) {
  EXPECT_EQ(mixer.master()->name(), "Master");
  EXPECT_EQ(menu->parent(), music);
  EXPECT_EQ(menu->path(), "Master/Music/Menu");
  // Menu matches too, because its path contains "Music".
  EXPECT_EQ(mixer.FindMatchingGroups("Music").size(), 2u);
  EXPECT_EQ(mixer.FindMatchingGroups("Master/SFX"), std::vector<AudioMixerGroup*>{sfx});
  EXPECT_TRUE(mixer.FindMatchingGroups("Voice").empty());
  AudioMixer other;
  // A parent that belongs to another mixer is refused.
  EXPECT_EQ(mixer.AddGroup("Stray", other.master()), nullptr);
}

TEST_F(AudioMixerTest, GroupVolumesInDecibelsMultiplyDownTheTreeAndMuteSilences) {
  struct Case {
    float master, music, menu;
    bool muteMaster, muteMusic;
    float expected;  // gain through Menu
  };
  // Gain is 10^(dB / 20), so -6.0206 dB halves and -20 dB gives 0.1. A boost of 6.0206 dB above a
  // cut of -20 dB is 2 * 0.1 = 0.2.
  const Case cases[] = {
      {0, 0, 0, false, false, 1.0f},
      {0, -6.0206f, 0, false, false, 0.5f},
      {-6.0206f, -6.0206f, 0, false, false, 0.25f},
      {0, 0, -20, false, false, 0.1f},
      {0, 6.0206f, -20, false, false, 0.2f},
      {0, -80, 0, false, false, 0.0f},
      {0, 0, 0, false, true, 0.0f},
      {0, 0, 0, true, false, 0.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.master) + " " + std::to_string(c.music) + " " + std::to_string(c.menu));
    mixer.master()->SetVolume(c.master);
    music->SetVolume(c.music);
    menu->SetVolume(c.menu);
    mixer.master()->SetMute(c.muteMaster);
    music->SetMute(c.muteMusic);
    EXPECT_NEAR(menu->effectiveGain(), c.expected, 1e-4);
    EXPECT_NEAR(GainThrough(menu), c.expected, 1e-4);
  }
  // The last case left the master muted, which would silence SFX below.
  mixer.master()->SetMute(false);
  EXPECT_NEAR(GainThrough(nullptr), 1.0f, 1e-6);  // no group: straight out
  EXPECT_NEAR(GainThrough(sfx), 0.5012f, 1e-4);   // -6 dB
  music->SetVolume(100.0f);
  EXPECT_EQ(music->volume(), AudioMixerGroup::kMaxVolume);
}

TEST_F(AudioMixerTest, ListenerVolumeAndPauseApplyToEverything) {
  AudioListener::SetVolume(0.5f);
  // The listener scales the mixer's result: 0.5 * 0.5012 = 0.2506.
  EXPECT_NEAR(GainThrough(sfx), 0.2506f, 1e-4);
  AudioListener::SetVolume(1.0f);

  AudioSource* s = Source(level.get());
  s->Play();
  AudioListener::SetPause(true);
  EXPECT_EQ(Render(10)[0], 0.0f);
  // A paused listener holds the voices as well as silencing them: ten frames rendered, yet the
  // time has not moved.
  EXPECT_EQ(s->time(), 0.0f);
  AudioListener::SetPause(false);
  Render(10);
  EXPECT_FLOAT_EQ(s->time(), 10.0f / kRate);

  // A paused game (a minimised window) is silent too.
  ctx.engine().SetPaused(true);
  EXPECT_EQ(Render(10)[0], 0.0f);
  ctx.engine().SetPaused(false);
  EXPECT_EQ(Render(1)[0], 0.5f);
}

TEST_F(AudioMixerTest, SnapshotTransitionIsHalfwayAtHalfTheTimeOnTheRealClock) {
  AudioMixerSnapshot* normal = mixer.currentSnapshot();
  AudioMixerSnapshot* quiet = mixer.AddSnapshot("Quiet");
  quiet->SetVolume(music, -20.0f);
  quiet->SetVolume(sfx, -46.0f);
  EXPECT_EQ(mixer.FindSnapshot("Quiet"), quiet);
  EXPECT_EQ(normal->volume(sfx), -6.0f);

  ctx.SetTimeScale(0.0f);  // the transition runs on real time
  quiet->TransitionTo(1.0f);
  // The target counts as current from the start of the transition, while the volumes are still on
  // their way.
  EXPECT_EQ(mixer.currentSnapshot(), quiet);
  ctx.Seconds(0.5f, 0.1f);
  // Volumes move linearly in decibels: halfway from 0 to -20 is -10, and from -6 to -46 is -26.
  EXPECT_NEAR(music->volume(), -10.0f, 1e-3);
  EXPECT_NEAR(sfx->volume(), -26.0f, 1e-3);
  EXPECT_EQ(mixer.master()->volume(), 0.0f);
  ctx.Seconds(0.6f, 0.1f);
  EXPECT_FLOAT_EQ(music->volume(), -20.0f);
  EXPECT_NEAR(GainThrough(menu), 0.1f, 1e-4);

  // Back, interrupted halfway by a new transition that starts from where the volumes are.
  normal->TransitionTo(1.0f);
  ctx.Seconds(0.5f, 0.1f);
  mixer.TransitionTo(quiet, 2.0f);
  ctx.Seconds(1.0f, 0.1f);
  // The way back had reached -10 when it was interrupted. Halfway from there to -20 is -15.
  EXPECT_NEAR(music->volume(), -15.0f, 1e-3);
  ctx.Seconds(1.0f, 0.1f);
  EXPECT_FLOAT_EQ(music->volume(), -20.0f);

  // Zero seconds: at once.
  normal->TransitionTo(0.0f);
  EXPECT_EQ(music->volume(), 0.0f);
  EXPECT_EQ(sfx->volume(), -6.0f);
}

TEST_F(AudioMixerTest, ExposedParametersOverrideSnapshotsUntilCleared) {
  AudioMixerSnapshot* quiet = mixer.AddSnapshot("Quiet");
  quiet->SetVolume(music, -20.0f);
  quiet->SetVolume(sfx, -30.0f);
  EXPECT_TRUE(mixer.ExposeParameter("MusicVolume", music));
  // The name is already taken, and the first binding stays.
  EXPECT_FALSE(mixer.ExposeParameter("MusicVolume", sfx));

  float value = 1.0f;
  EXPECT_FALSE(mixer.GetFloat("Nothing", value));
  EXPECT_FALSE(mixer.SetFloat("Nothing", -3.0f));
  EXPECT_TRUE(mixer.SetFloat("MusicVolume", -3.0f));
  ASSERT_TRUE(mixer.GetFloat("MusicVolume", value));
  EXPECT_EQ(value, -3.0f);

  quiet->TransitionTo(0.5f);
  ctx.Seconds(1.0f, 0.1f);
  // The set parameter holds Music at -3 through the transition, while SFX reaches the snapshot's
  // value.
  EXPECT_EQ(music->volume(), -3.0f);
  EXPECT_EQ(sfx->volume(), -30.0f);
  // Clearing hands the group back to the current snapshot at once, with no further frame needed.
  EXPECT_TRUE(mixer.ClearFloat("MusicVolume"));
  EXPECT_EQ(music->volume(), -20.0f);
}

}  // namespace
