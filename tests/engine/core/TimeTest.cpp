/*
 * Steps the engine clock frame by frame and checks frame count, scaled and unscaled time and the
 * number of fixed steps, partly through a component that adds up the deltas it sees.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "tests/support/GameTestContext.h"

using namespace engine;
using duz::test::GameTestContext;

namespace {
struct Counter : Behaviour {
  int fixed = 0;
  float scaled = 0.0f;
  float unscaled = 0.0f;
  void FixedUpdate() override { ++fixed; }
  void Update() override {
    scaled += Time::deltaTime();
    unscaled += Time::unscaledDeltaTime();
  }
};
}  // namespace

TEST(Time, FrameCountStartsAtOneAndScaleStopsScaledTimeOnly) {
  GameTestContext ctx;
  auto* c = ctx.Create()->AddComponent<Counter>();
  ctx.Frame(0.1f);
  EXPECT_EQ(Time::frameCount(), 1);
  ctx.SetTimeScale(0.0f);
  ctx.Frames(10, 0.1f);
  EXPECT_NEAR(Time::time(), 0.1f, 1e-5f);
  // Unscaled time runs on through the ten stopped frames: 0.1 + 10 * 0.1 = 1.1.
  EXPECT_NEAR(Time::unscaledTime(), 1.1f, 1e-5f);
  ctx.SetTimeScale(0.5f);
  ctx.Frames(2, 0.1f);
  EXPECT_NEAR(Time::time(), 0.2f, 1e-5f);
  // Start runs in the first frame, so its updates count frames 1..13.
  EXPECT_NEAR(c->scaled, 0.2f, 1e-5f);
  EXPECT_NEAR(c->unscaled, 1.3f, 1e-5f);
}

TEST(Time, FixedStepsFollowScaledTimeAndTheDeltaIsCapped) {
  GameTestContext ctx;
  auto* c = ctx.Create()->AddComponent<Counter>();
  ctx.Frame(0.0f);  // start
  ctx.Frames(50, 0.02f);
  EXPECT_EQ(c->fixed, 50);
  ctx.SetTimeScale(0.0f);
  ctx.Frames(10, 0.02f);
  EXPECT_EQ(c->fixed, 50);
  ctx.SetTimeScale(1.0f);
  ctx.Frame(5.0f);  // a long hitch counts as a third of a second
  EXPECT_NEAR(Time::deltaTime(), 1.0f / 3.0f, 1e-6f);
  // The capped delta of 1/3 s holds 16 whole steps of 0.02 s (0.3333 / 0.02 = 16.67), so the hitch
  // adds 16 FixedUpdate calls, not 250.
  EXPECT_EQ(c->fixed, 50 + 16);
}
