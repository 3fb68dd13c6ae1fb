#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/GameObject.h"
#include "tests/support/GameTestContext.h"

namespace duz::test {

// A fresh engine whose audio renders to buffers at 8 kHz, so one clip frame is one output frame.
class AudioFixture : public ::testing::Test {
 protected:
  static constexpr int kRate = 8000;

  AudioFixture() { engine::AudioSystem::Get().SetBackend(std::make_unique<engine::NullAudioBackend>(kRate)); }

  // A mono clip at the output rate whose frame i is f(i).
  template <class Fn>
  std::shared_ptr<engine::AudioClip> Clip(int frames, Fn&& f, int frequency = kRate) {
    std::vector<float> data(static_cast<std::size_t>(frames));
    for (int i = 0; i < frames; ++i) data[static_cast<std::size_t>(i)] = f(i);
    auto clip = std::make_shared<engine::AudioClip>("clip", 1, frequency, std::move(data));
    clips_.push_back(clip);
    return clip;
  }
  // A clip of frames 0.001, 0.002, ... so any frame shows where playback is.
  std::shared_ptr<engine::AudioClip> Ramp(int frames, int frequency = kRate) {
    return Clip(
        frames, [](int i) { return 0.001f * static_cast<float>(i + 1); }, frequency);
  }

  engine::AudioSource* Source(engine::AudioClip* clip, float volume = 1.0f) {
    auto* s = ctx.Create("source")->AddComponent<engine::AudioSource>();
    s->SetClip(clip);
    s->SetVolume(volume);
    return s;
  }

  // Left channel of the next `frames` frames; checks the right one matches (the mix is not panned).
  std::vector<float> Render(int frames) {
    std::vector<float> stereo = engine::AudioSystem::Get().Render(frames);
    std::vector<float> left(static_cast<std::size_t>(frames));
    for (int i = 0; i < frames; ++i) {
      left[static_cast<std::size_t>(i)] = stereo[2 * static_cast<std::size_t>(i)];
      EXPECT_EQ(stereo[2 * static_cast<std::size_t>(i)], stereo[2 * static_cast<std::size_t>(i) + 1]) << "frame " << i;
    }
    return left;
  }

  GameTestContext ctx;
  std::vector<std::shared_ptr<engine::AudioClip>> clips_;
};

}  // namespace duz::test
