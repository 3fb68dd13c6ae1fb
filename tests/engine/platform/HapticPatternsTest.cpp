#include "engine/platform/HapticPatterns.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "tests/support/GameTestContext.h"

namespace {

using engine::HapticPatterns;
using Kind = HapticPatterns::Kind;
using Preset = HapticPatterns::PresetType;

class HapticPatternsTest : public ::testing::Test {
 protected:
  // The context member already exists when this runs and is still there in TearDown, so both
  // resets happen while an engine is alive.
  void SetUp() override { HapticPatterns::ResetForTests(); }
  void TearDown() override { HapticPatterns::ResetForTests(); }
  duz::test::GameTestContext ctx_;
};

TEST_F(HapticPatternsTest, RecordsEveryCallInOrderWithItsFrame) {
  // One frame here and two more below give the frame numbers 1 and 3 in the expected table.
  ctx_.Frame();
  HapticPatterns::PlayPreset(Preset::Success);
  ctx_.Frames(2);
  HapticPatterns::PlayConstant(0.5f, 0.25f, 1.5f);
  // Intensity 2 is clamped to 1 and the NaN sharpness becomes 0. In the next call the negative
  // intensity and duration both become 0.
  HapticPatterns::PlayEmphasis(2.0f, NAN);  // clamped as the device would
  HapticPatterns::PlayConstant(-1.0f, 0.5f, -3.0f);
  HapticPatterns::PlayPreset(Preset::None);
  HapticPatterns::StopAll();

  struct Expected {
    Kind kind;
    Preset preset;
    float intensity, sharpness, duration;
    std::int64_t frame;
  };
  const std::vector<Expected> expected = {
      {Kind::Preset, Preset::Success, 0, 0, 0, 1},   {Kind::Constant, Preset::None, 0.5f, 0.25f, 1.5f, 3},
      {Kind::Emphasis, Preset::None, 1, 0, 0, 3},    {Kind::Constant, Preset::None, 0, 0.5f, 0, 3},
      {Kind::Preset, Preset::None, 0, 0, 0, 3},      {Kind::Stop, Preset::None, 0, 0, 0, 3},
  };
  const auto& got = HapticPatterns::Recorded();
  // Must stop the test on a mismatch, because the loop indexes both lists by the same position.
  ASSERT_EQ(got.size(), expected.size());
  for (std::size_t i = 0; i < got.size(); ++i) {
    EXPECT_EQ(got[i].kind, expected[i].kind) << i;
    EXPECT_EQ(got[i].preset, expected[i].preset) << i;
    EXPECT_EQ(got[i].intensity, expected[i].intensity) << i;
    EXPECT_EQ(got[i].sharpness, expected[i].sharpness) << i;
    EXPECT_EQ(got[i].duration, expected[i].duration) << i;
    EXPECT_EQ(got[i].frame, expected[i].frame) << i;
    EXPECT_FALSE(got[i].skipped) << i;
  }
  HapticPatterns::ClearRecorded();
  EXPECT_TRUE(HapticPatterns::Recorded().empty());
}

TEST_F(HapticPatternsTest, ConstantVibrationEndsAfterItsDurationInRealTime) {
  ctx_.SetTimeScale(0.0f);  // a paused game still stops vibrating
  HapticPatterns::PlayConstant(1.0f, 1.0f, 0.5f);
  EXPECT_TRUE(HapticPatterns::IsPlaying());
  // 0.45 s is just short of the 0.5 s duration; the next 0.1 s brings it to 0.55 s and past the
  // end.
  ctx_.Seconds(0.45f);
  EXPECT_TRUE(HapticPatterns::IsPlaying());
  ctx_.Seconds(0.1f);
  EXPECT_FALSE(HapticPatterns::IsPlaying());

  HapticPatterns::PlayConstant(1.0f, 1.0f, 5.0f);
  ctx_.Frame();
  HapticPatterns::Stop();
  EXPECT_FALSE(HapticPatterns::IsPlaying());
}

TEST_F(HapticPatternsTest, SwitchedOffOrUnsupportedCallsAreSkipped) {
  HapticPatterns::PlayConstant(1.0f, 1.0f, 5.0f);
  HapticPatterns::SetHapticsEnabled(false);
  EXPECT_FALSE(HapticPatterns::IsPlaying());  // turning haptics off stops them

  HapticPatterns::PlayConstant(1.0f, 1.0f, 5.0f);
  HapticPatterns::PlayPreset(Preset::HeavyImpact);
  EXPECT_FALSE(HapticPatterns::IsPlaying());
  HapticPatterns::SetHapticsEnabled(true);
  HapticPatterns::SetSupported(false);
  HapticPatterns::PlayConstant(1.0f, 1.0f, 5.0f);
  EXPECT_FALSE(HapticPatterns::IsPlaying());
  EXPECT_FALSE(HapticPatterns::IsSupported());

  std::vector<bool> skipped;
  for (const auto& r : HapticPatterns::Recorded()) skipped.push_back(r.skipped);
  // The first call was made while haptics were on. The three later ones are skipped, and switching
  // haptics off adds no record of its own.
  EXPECT_EQ(skipped, (std::vector<bool>{false, true, true, true}));
}

TEST(HapticPatternsEngines, AVibrationEndsWithItsEngine) {
  HapticPatterns::ResetForTests();
  {
    duz::test::GameTestContext first;
    // Sixty seconds is far longer than three frames, so only the end of the first engine can
    // explain why nothing is playing under the second.
    HapticPatterns::PlayConstant(1.0f, 1.0f, 60.0f);
    first.Frames(3);
    EXPECT_TRUE(HapticPatterns::IsPlaying());
  }
  duz::test::GameTestContext second;
  EXPECT_FALSE(HapticPatterns::IsPlaying());
  HapticPatterns::ResetForTests();
}

}  // namespace
