/*
 * Swaps the audio backend under a running system. One test makes SDL fail and checks that a
 * playing voice survives the fall back to null audio; the other uses a driver whose own thread
 * asks for the mix. The environment variable has to be set before the SDL backend is installed,
 * since that is when the driver is chosen.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "engine/audio/AudioSystem.h"
#include "engine/audio/SdlAudioBackend.h"
#include "tests/engine/audio/AudioFixture.h"

using namespace engine;

namespace {

// Sets an environment variable for its lifetime.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, const char* value) : name_(name) {
    // Copied into a string, because the pointer from getenv may stop being valid once setenv
    // changes the variable.
    if (const char* old = std::getenv(name)) old_ = old;
    ::setenv(name, value, 1);
  }
  ~ScopedEnv() {
    if (old_) {
      ::setenv(name_, old_->c_str(), 1);
    } else {
      ::unsetenv(name_);
    }
  }

 private:
  // Kept as a bare pointer, so the name must outlive this object, as a string literal does.
  const char* name_;
  std::optional<std::string> old_;
};

class AudioSystemTest : public duz::test::AudioFixture {};

TEST_F(AudioSystemTest, WithoutASoundDeviceFallsBackToNullAudioAndPlaysOn) {
  auto clip = Ramp(8000);
  AudioSource* s = Source(clip.get());
  s->Play();
  Render(800);
  {
    ScopedEnv driver("SDL_AUDIODRIVER", "no-such-driver");
    EXPECT_FALSE(AudioSystem::Get().SetBackend(std::make_unique<SdlAudioBackend>()));
  }
  EXPECT_TRUE(ctx.log().Has("audio: SDL audio unavailable (no audio driver", true));
  EXPECT_FALSE(AudioSystem::Get().backend().pullsOnItsOwn());
  // The voice carries on through the change, now at the null backend's own pace.
  EXPECT_TRUE(s->isPlaying());
  // 800 frames at 8 kHz are 0.1 s. The position keeps its meaning in seconds although the output
  // rate is now 48000.
  EXPECT_FLOAT_EQ(s->time(), 0.1f);
  EXPECT_EQ(AudioSystem::Get().sampleRate(), 48000);
  ctx.Frames(10, 0.01f);
  EXPECT_NEAR(s->time(), 0.2f, 1e-5);
  // Two channels: 480 frames make 960 samples.
  EXPECT_EQ(AudioSystem::Get().Render(480).size(), 960u);
}

TEST_F(AudioSystemTest, ADeviceBackendMixesOnItsOwnThread) {
  // SDL's dummy driver: a device thread that pulls the mix like a sound card, without one.
  ScopedEnv driver("SDL_AUDIODRIVER", "dummy");
  ASSERT_TRUE(AudioSystem::Get().SetBackend(std::make_unique<SdlAudioBackend>(44100)));
  EXPECT_TRUE(ctx.log().Has("audio: SDL audio (dummy, ", true));
  EXPECT_TRUE(AudioSystem::Get().backend().pullsOnItsOwn());
  // The device thread pulls the mix here, so rendering by hand returns nothing.
  EXPECT_TRUE(AudioSystem::Get().Render(100).empty());
  // A minute of audio, so the clip cannot run out while the device thread plays it.
  auto clip = Ramp(8000 * 60);
  AudioSource* s = Source(clip.get());
  s->Play();
  ctx.Frames(3);
  EXPECT_TRUE(s->isPlaying());
  s->Stop();
  EXPECT_FALSE(s->isPlaying());
  EXPECT_EQ(AudioSystem::Get().activeVoiceCount(), 0);
  AudioSystem::Get().SetBackend(nullptr);
  EXPECT_FALSE(AudioSystem::Get().backend().pullsOnItsOwn());
}

}  // namespace
