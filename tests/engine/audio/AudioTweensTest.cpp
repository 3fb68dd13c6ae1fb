/*
 * Runs volume and pitch fades on an audio source by stepping time, then checks that the fades
 * belong to the source and end with it.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioTweens.h"
#include "engine/tween/Tweens.h"
#include "tests/engine/audio/AudioFixture.h"

using namespace engine;

namespace {

class AudioTweensTest : public duz::test::AudioFixture {};

TEST_F(AudioTweensTest, FadesVolumeAndPitchBoundToTheSource) {
  auto clip = Ramp(100);
  AudioSource* s = Source(clip.get(), 0.8f);
  bool done = false;
  Tweens::Fade(s, 0.2f, 1.0f).SetEase(Ease::Linear).OnComplete([&] { done = true; });
  Tweens::FadePitch(s, 2.0f, 0.5f).SetEase(Ease::Linear);
  ctx.Seconds(0.25f, 0.05f);
  // A quarter of the way from 0.8 to 0.2 is 0.65. Pitch takes only 0.5 s, so it is halfway from 1
  // to 2.
  EXPECT_NEAR(s->volume(), 0.65f, 1e-5);
  EXPECT_NEAR(s->pitch(), 1.5f, 1e-5);
  ctx.Seconds(1.0f, 0.05f);
  EXPECT_FLOAT_EQ(s->volume(), 0.2f);
  EXPECT_FLOAT_EQ(s->pitch(), 2.0f);
  EXPECT_TRUE(done);

  // Kill by the source finds its fades; a destroyed source ends them silently.
  Tweens::Fade(s, 1.0f, 1.0f);
  // Returns how many tweens it ended. The two earlier fades have completed, so only the new one
  // counts.
  EXPECT_EQ(Tweens::Kill(s), 1);
  Tween orphan = Tweens::Fade(s, 1.0f, 1.0f);
  Object::Destroy(s->gameObject());
  ctx.Frame();
  EXPECT_FALSE(orphan.IsActive());
  EXPECT_FALSE(Tweens::Fade(nullptr, 1.0f, 1.0f).IsActive());
}

}  // namespace
