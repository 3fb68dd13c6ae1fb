/*
 * These tests check name lookup, registration, overlapping playback, the saved on/off switch and
 * random clip choice of the sound service. Sound components register when their objects are
 * activated and leave when they are disabled or destroyed; the service then finds them by name.
 * Playback is judged by the number of voices in the shared audio system, read after a frame has
 * run. The fixture makes the service before the sounds and resets the static save store and
 * registry around each test.
 */
#include "core/audio/SoundService.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/save/SaveService.h"
#include "engine/audio/AudioSynth.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "tests/support/GameTestContext.h"

namespace {

using engine::AudioClip;
using RuzaduVaved::Zorvik;
using RuzaduVaved::SaveSystem::SaveService;
using RuzaduVaved::SoundSystem::SoundComponent;
using RuzaduVaved::SoundSystem::SoundService;

class SoundServiceTest : public ::testing::Test {
 protected:
  SoundServiceTest() {
    engine::Application::SetPersistentDataPath(ctx.TempDir());
    SaveService::ResetForTests();
    Zorvik::ResetForTests();
    // Three separate clips let a test tell by address which one a source holds. Each lasts 0.3 s,
    // which sets the waiting times used below.
    for (float hz : {440.0f, 550.0f, 660.0f}) {
      clips.push_back(engine::AudioSynth::Tone("tone" + std::to_string(static_cast<int>(hz)), engine::Waveform::Sine,
                                               hz, 0.3f));
    }
    service = ctx.Create("sounds")->AddComponent<SoundService>();
  }
  ~SoundServiceTest() override {
    SaveService::ResetForTests();
    Zorvik::ResetForTests();
  }
  // The clip count may be at most 3, the number of clips the fixture holds; a larger one would
  // index past the end of the vector. Name and clips are set while the object is inactive, so they
  // are in place when it registers.
  SoundComponent* Sound(const std::string& name, int clipCount = 1) {
    engine::GameObject* object = ctx.Create(name);
    object->SetActive(false);
    auto* sound = object->AddComponent<SoundComponent>();
    sound->soundName = name;
    for (int i = 0; i < clipCount; ++i) sound->clips.emplace_back(clips[static_cast<std::size_t>(i)].get());
    object->SetActive(true);
    return sound;
  }
  // The count covers the whole audio system and not one component, so overlapping plays of a
  // single sound count separately.
  int Voices() { return engine::AudioSystem::Get().activeVoiceCount(); }

  duz::test::GameTestContext ctx;
  std::vector<std::shared_ptr<AudioClip>> clips;
  SoundService* service = nullptr;
};

TEST_F(SoundServiceTest, NamesMatchWithoutTheirOuterBlanksAndWithTheirCase) {
  SoundComponent* tap = Sound("ButtonTap");
  struct Case {
    const char* asked;
    bool found;
  };
  // Only blanks at the ends are ignored, spaces and tabs alike. A blank inside the name makes it a
  // different name, as does a change of case.
  const Case cases[] = {{"ButtonTap", true}, {"  ButtonTap \t", true}, {"buttontap", false}, {"Button Tap", false}};
  for (const Case& c : cases) {
    ctx.log().Clear();
    EXPECT_EQ(service->Has(c.asked), c.found) << c.asked;
    EXPECT_EQ(service->Get(c.asked), c.found ? tap : nullptr) << c.asked;
    EXPECT_EQ(ctx.log().Has(std::string("Can't find sound: ") + c.asked), !c.found) << c.asked;
  }
}

TEST_F(SoundServiceTest, SoundsAreSetUpSilentAndRegisteredWhileEnabled) {
  SoundComponent* tap = Sound("ButtonTap");
  engine::AudioSource* source = tap->AudioSource();
  ASSERT_NE(source, nullptr);
  EXPECT_FALSE(source->playOnAwake());
  EXPECT_EQ(source->clip(), clips[0].get());
  EXPECT_FLOAT_EQ(source->volume(), 0.75f);

  SoundComponent* twin = Sound("ButtonTap");
  EXPECT_TRUE(ctx.log().Has("Multiple sound items added: ButtonTap"));
  EXPECT_EQ(service->SoundList().size(), 2u) << "a second sound of a name stays registered";
  EXPECT_EQ(service->Get("ButtonTap"), tap) << "the first registered wins";

  // Disabling the first holder of the name takes it out of the lookup, and the twin registered
  // after it answers from then on.
  tap->SetEnabled(false);
  EXPECT_EQ(service->Get("ButtonTap"), twin);
  engine::Object::Destroy(twin->gameObject());
  // Destroy is followed by a frame so that the removal has taken effect before the list is read.
  ctx.Frame();
  EXPECT_FALSE(service->Has("ButtonTap"));
  EXPECT_TRUE(service->SoundList().empty());
}

TEST_F(SoundServiceTest, PlayingAgainWhilePlayingOverlaps) {
  Sound("ButtonTap");
  service->Play("ButtonTap");
  ctx.Frame();
  EXPECT_EQ(Voices(), 1);
  // Only one frame has passed and the clip lasts 0.3 s, so the first play is still sounding. The
  // leading blank shows that Play trims names as Get does.
  service->Play(" ButtonTap");
  ctx.Frame();
  EXPECT_EQ(Voices(), 2) << "the second tap plays on top of the first";
  ctx.Seconds(0.5f);
  EXPECT_EQ(Voices(), 0);
}

TEST_F(SoundServiceTest, SwitchingSoundOffStopsEverythingAndIsRemembered) {
  Sound("ButtonTap");
  SoundComponent* loop = Sound("Confetti");
  // A looping sound would not end by itself, so its silence after the switch must come from the
  // switch.
  loop->SetLoop(true);
  std::vector<bool> heard;
  service->OnSoundStatusChanged.Subscribe([&](bool on) { heard.push_back(on); });
  service->Play("ButtonTap");
  service->Play("Confetti");
  ctx.Frame();
  ASSERT_EQ(Voices(), 2);

  service->IsSoundEnabled(false);
  ctx.Frame();
  EXPECT_EQ(Voices(), 0);
  EXPECT_EQ(heard, std::vector<bool>{false});
  service->Play("ButtonTap");
  // Unpausing is tried as well as playing, since it is a second way by which a voice could start
  // while sound is off.
  loop->UnPause();
  ctx.Frame();
  EXPECT_EQ(Voices(), 0) << "silent while off";

  SaveService::Write();
  SaveService::ResetForTests();
  EXPECT_FALSE(service->IsSoundEnabled()) << "after a restart";
  service->IsSoundEnabled(true);
  ctx.Frame();
  EXPECT_EQ(Voices(), 0) << "turning sound on plays nothing by itself";
  service->Play("ButtonTap");
  ctx.Frame();
  EXPECT_EQ(Voices(), 1);
}

TEST_F(SoundServiceTest, ARandomClipIsNeverTheCurrentOne) {
  // A fixed seed makes the 30 draws the same on every run, so a failure can be repeated.
  engine::Random::InitState(7);
  SoundComponent* three = Sound("Swoosh", 3);
  for (int i = 0; i < 30; ++i) {
    AudioClip* before = three->AudioSource()->clip();
    three->SetRandomClip();
    EXPECT_NE(three->AudioSource()->clip(), before) << i;
    EXPECT_NE(three->AudioSource()->clip(), nullptr);
  }

  SoundComponent* one = Sound("Unlock", 1);
  one->SetRandomClip();
  EXPECT_TRUE(ctx.log().Has("You have only one clip in clips list. Can't set random clip!"));
  EXPECT_EQ(one->AudioSource()->clip(), clips[0].get());

  SoundComponent* same = Sound("ButtonTick", 1);
  // The list now has two entries but both are the same clip. This gets past the single-clip case
  // and shows that clips are compared by identity and not by position, and that the search for
  // another one still ends.
  same->clips.emplace_back(clips[0].get());
  same->SetRandomClip();
  EXPECT_EQ(same->AudioSource()->clip(), clips[0].get()) << "no other clip to take: the current one stays";
}

}  // namespace
