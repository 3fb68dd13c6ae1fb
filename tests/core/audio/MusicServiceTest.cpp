/*
 * The tests drive the music service through simulated time and check volumes, play positions and
 * the active list while tracks fade, pause, resume and end. Tracks enter the service's list when
 * their objects are activated, so the fixture makes the service first and each test adds tracks
 * afterwards. Fades take about one second, which is why most checks wait either half a second to
 * look midway or slightly over a second to look at the end. The save store and registry are static
 * and are reset around each test.
 */
#include "core/audio/MusicService.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/save/SaveService.h"
#include "engine/audio/AudioSynth.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "tests/support/GameTestContext.h"

namespace {

using engine::AudioClip;
using RuzaduVaved::Zorvik;
using RuzaduVaved::MusicSystem::MusicComponent;
using RuzaduVaved::MusicSystem::MusicService;
using RuzaduVaved::SaveSystem::SaveService;

class MusicServiceTest : public ::testing::Test {
 protected:
  MusicServiceTest() {
    engine::Application::SetPersistentDataPath(ctx.TempDir());
    SaveService::ResetForTests();
    Zorvik::ResetForTests();
    // The looping clip is 20 seconds long, so no test reaches its end and play positions can be
    // compared without wrapping. The short one lasts half a second, so a one-shot can play out
    // within a test.
    loopClip = engine::AudioSynth::Tone("loop", engine::Waveform::Triangle, 220.0f, 20.0f);
    shortClip = engine::AudioSynth::Tone("sting", engine::Waveform::Square, 330.0f, 0.5f);
    service = ctx.Create("music")->AddComponent<MusicService>();
  }
  ~MusicServiceTest() override {
    SaveService::ResetForTests();
    Zorvik::ResetForTests();
  }
  MusicComponent* Track(const std::string& name, bool loop = true, bool persist = false) {
    engine::GameObject* object = ctx.Create(name);
    // The object stays inactive until the name, flags and clip are filled in, so activation
    // registers a complete track. Setting the name after activation would be too late for the
    // duplicate check.
    object->SetActive(false);
    auto* track = object->AddComponent<MusicComponent>();
    track->musicName = name;
    track->loop = loop;
    track->persist = persist;
    track->clips.emplace_back(loop ? loopClip.get() : shortClip.get());
    object->SetActive(true);
    return track;
  }
  // Membership is compared by address, since two tracks may carry the same name.
  bool Active(MusicComponent* track) {
    for (const auto& m : service->ActiveMusicList()) {
      if (m.get() == track) return true;
    }
    return false;
  }

  duz::test::GameTestContext ctx;
  std::shared_ptr<AudioClip> loopClip;
  std::shared_ptr<AudioClip> shortClip;
  MusicService* service = nullptr;
};

TEST_F(MusicServiceTest, PlayingATrackCrossFadesFromTheOthersOverTheSameSecond) {
  MusicComponent* menu = Track("Menu");
  MusicComponent* play = Track("GamePlay");
  EXPECT_EQ(menu->AudioSource()->volume(), 0.0f) << "a track starts silent";

  service->Play("Menu");
  ctx.Seconds(1.0f);
  EXPECT_TRUE(menu->AudioSource()->isPlaying());
  EXPECT_FLOAT_EQ(menu->AudioSource()->volume(), 0.75f);

  service->Play("GamePlay");
  EXPECT_FALSE(Active(menu)) << "the old track leaves the active list at once";
  EXPECT_TRUE(Active(play));
  // Half a second is midway through the cross-fade, so both volumes must lie strictly between 0
  // and 0.75. The further 0.55 s brings the total to 1.05 s, just past the end of the fade.
  ctx.Seconds(0.5f);
  EXPECT_GT(menu->AudioSource()->volume(), 0.0f);
  EXPECT_LT(menu->AudioSource()->volume(), 0.75f);
  EXPECT_GT(play->AudioSource()->volume(), 0.0f);
  EXPECT_LT(play->AudioSource()->volume(), 0.75f);
  EXPECT_TRUE(menu->AudioSource()->isPlaying());
  ctx.Seconds(0.55f);
  EXPECT_EQ(menu->AudioSource()->volume(), 0.0f);
  EXPECT_FALSE(menu->AudioSource()->isPlaying()) << "stopped once faded out";
  EXPECT_FLOAT_EQ(play->AudioSource()->volume(), 0.75f);
  EXPECT_TRUE(play->AudioSource()->isPlaying());

  // A single call with an unknown name leaves this line in the log twice, and the count pins that
  // down.
  service->Play("Nothing");
  EXPECT_EQ(ctx.log().Count("Can't find music: Nothing"), 2);
}

TEST_F(MusicServiceTest, MusicOffPausesWhereTracksAreAndOnResumesThere) {
  MusicComponent* menu = Track("Menu");
  menu->Play();
  ctx.Seconds(2.0f);
  // A volume other than the usual 0.75 shows later that resuming returns to the track's own level
  // and not to the default.
  menu->SetVolume(0.3f);

  service->IsMusicEnabled(false);
  // Switching off fades before it pauses, so the track keeps moving for about another second: 2.0
  // s played plus 1.0 s of fade puts the pause near 3.0 s, hence the bound of 2.9.
  ctx.Seconds(1.05f);
  ASSERT_FALSE(menu->AudioSource()->isPlaying());
  EXPECT_TRUE(Active(menu)) << "paused tracks stay active";
  float pausedAt = menu->AudioSource()->time();
  EXPECT_GT(pausedAt, 2.9f);
  ctx.Seconds(3.0f);
  EXPECT_EQ(menu->AudioSource()->time(), pausedAt);

  SaveService::Write();
  SaveService::ResetForTests();
  EXPECT_FALSE(service->IsMusicEnabled()) << "after a restart";

  service->IsMusicEnabled(true);
  ctx.Seconds(1.05f);
  EXPECT_TRUE(menu->AudioSource()->isPlaying());
  // Playback goes on from the paused position: about one second has passed since switching on, so
  // a pause near 3.0 s gives a position near 4.0 s.
  EXPECT_NEAR(menu->AudioSource()->time(), pausedAt + 1.0f, 0.1f);
  EXPECT_FLOAT_EQ(menu->AudioSource()->volume(), 0.3f) << "back to the volume it was given";
}

TEST_F(MusicServiceTest, ATrackPlayedWhileMusicIsOffWaitsAndFadesInFromTheStart) {
  service->IsMusicEnabled(false);
  MusicComponent* menu = Track("Menu");
  MusicComponent* play = Track("GamePlay");
  menu->Play();
  play->Play();
  EXPECT_FALSE(Active(menu)) << "with music off the others only leave the list";
  EXPECT_TRUE(Active(play));
  ctx.Seconds(2.0f);
  EXPECT_FALSE(play->AudioSource()->isPlaying());

  // Two seconds have passed with music off. A position near 0.5 s after the next half second, and
  // not 2.5 s, shows that the waiting time was not counted.
  service->IsMusicEnabled(true);
  ctx.Seconds(0.5f);
  EXPECT_TRUE(play->AudioSource()->isPlaying());
  EXPECT_NEAR(play->AudioSource()->time(), 0.5f, 0.1f);
  EXPECT_FALSE(menu->AudioSource()->isPlaying());
}

TEST_F(MusicServiceTest, ASecondTrackOfANameIsRefusedAndAPersistentOneDestroysItself) {
  MusicComponent* first = Track("Menu", true, true);
  // The plain duplicate stays alive but is left out of the list, which is why the size remains 1.
  MusicComponent* plain = Track("Menu");
  EXPECT_TRUE(ctx.log().Has("Multiple music items added: Menu"));
  EXPECT_TRUE(plain->alive());
  EXPECT_EQ(service->MusicList().size(), 1u);

  ctx.log().Clear();
  // No frame runs between this call and the check, so the duplicate is already destroyed when
  // Track returns.
  MusicComponent* copy = Track("Menu", true, true);
  EXPECT_TRUE(ctx.log().Has("Destroying duplicate: Menu"));
  EXPECT_FALSE(copy->alive()) << "gone at once";
  EXPECT_EQ(service->Get("Menu"), first);
}

TEST_F(MusicServiceTest, FinishedOneShotTracksAreCleanedUpEachTimeOneIsPlayed) {
  MusicComponent* sting = Track("Sting", false);
  sting->Play(true, 0.1f);
  ctx.Seconds(0.3f);
  EXPECT_TRUE(sting->AudioSource()->isPlaying()) << "a one-shot plays before the clean-up can see it";
  // Together with the first wait this makes 2.8 s, well beyond the half-second clip, which leaves
  // the clean-up time to notice that it has ended.
  ctx.Seconds(2.5f);
  EXPECT_FALSE(Active(sting)) << "stopped and dropped once it has played out";

  // The first clean-up has ended with the list empty; the next one-shot starts another.
  ctx.Seconds(2.0f);
  sting->Play(true, 0.1f);
  ctx.Seconds(0.3f);
  EXPECT_TRUE(sting->AudioSource()->isPlaying());
  ctx.Seconds(2.5f);
  EXPECT_FALSE(Active(sting));
}

}  // namespace
