#include <gtest/gtest.h>

#include <limits>

#include "engine/math/AnimationCurve.h"

using namespace engine;

// Hermite between keys: h00 v0 + h10 dt m0 + h01 v1 + h11 dt m1, values worked out by hand.
TEST(AnimationCurve, HermiteBetweenKeysWithTangentsScaledByTheSpan) {
  struct Case {
    AnimationCurve curve;
    float time;
    float expected;
  };
  const Case cases[] = {
      {AnimationCurve::EaseInOut(0, 0, 1, 1), 0.25f, 0.15625f},  // flat ends: 3s^2 - 2s^3
      {AnimationCurve::EaseInOut(0, 0, 1, 1), 0.5f, 0.5f},
      {AnimationCurve::Linear(0, 2, 4, 10), 1.0f, 4.0f},
      {AnimationCurve{{0, 0, 0, 2}, {1, 1, 0, 0}}, 0.5f, 0.75f},   // 0.125 * 2 + 0.5
      {AnimationCurve{{0, 0, 0, 2}, {1, 1, 2, 0}}, 0.5f, 0.5f},    // ... - 0.125 * 2
      {AnimationCurve{{2, 1, 0, 3}, {4, 5, -1, 0}}, 3.0f, 4.0f},   // 0.5 + 0.125*6 + 2.5 + 0.125*2
      {AnimationCurve{{0, 0}, {1, 1}, {2, 0}}, 1.5f, 0.5f},        // middle key, second segment
  };
  for (const auto& c : cases) EXPECT_NEAR(c.curve.Evaluate(c.time), c.expected, 1e-5f) << "t " << c.time;
}

TEST(AnimationCurve, HoldsOutsideItsKeysAndStepsOnInfiniteTangents) {
  AnimationCurve empty;
  EXPECT_EQ(empty.Evaluate(3.0f), 0.0f);
  AnimationCurve c = AnimationCurve::Linear(1, 5, 2, 7);
  EXPECT_EQ(c.Evaluate(0.0f), 5.0f);
  EXPECT_EQ(c.Evaluate(9.0f), 7.0f);
  const float inf = std::numeric_limits<float>::infinity();
  AnimationCurve step{{0, 1, 0, inf}, {1, 3, inf, 0}};
  EXPECT_EQ(step.Evaluate(0.99f), 1.0f);
  EXPECT_EQ(step.Evaluate(1.0f), 3.0f);
}

TEST(AnimationCurve, KeysStayInTimeOrderAndOnePerTime) {
  AnimationCurve c{{2, 20}, {0, 0}};
  EXPECT_EQ(c[0].time, 0.0f);
  EXPECT_EQ(c.AddKey(1, 10), 1);
  EXPECT_EQ(c.AddKey(1, 99), -1);
  ASSERT_EQ(c.length(), 3);
  EXPECT_EQ(c[1].value, 10.0f);
  c.RemoveKey(1);
  c.RemoveKey(7);
  EXPECT_EQ(c.length(), 2);
}

// Outside the keys [1, 3] of a line from 0 to 4: clamp holds, loop repeats the span, ping-pong
// mirrors every other span.
TEST(AnimationCurve, WrapModesOutsideTheKeys) {
  struct Case {
    WrapMode pre;
    WrapMode post;
    float time;
    float expected;
  };
  const Case cases[] = {
      {WrapMode::Clamp, WrapMode::Clamp, 0.0f, 0.0f},
      {WrapMode::Clamp, WrapMode::Clamp, 9.0f, 4.0f},
      {WrapMode::Clamp, WrapMode::Loop, 3.5f, 1.0f},     // 1.5 after one span
      {WrapMode::Clamp, WrapMode::Loop, 6.0f, 2.0f},     // 2 after a span and a half
      {WrapMode::Loop, WrapMode::Clamp, 0.5f, 3.0f},     // 2.5, from the span before
      {WrapMode::Clamp, WrapMode::PingPong, 3.5f, 3.0f}, // coming back: 2.5
      {WrapMode::Clamp, WrapMode::PingPong, 5.5f, 1.0f}, // going forth again: 1.5
      {WrapMode::PingPong, WrapMode::Clamp, 0.0f, 2.0f}, // mirrored: 2
      {WrapMode::Loop, WrapMode::PingPong, 2.0f, 2.0f},  // inside the keys nothing wraps
  };
  for (const auto& c : cases) {
    AnimationCurve curve = AnimationCurve::Linear(1, 0, 3, 4);
    curve.SetPreWrapMode(c.pre);
    curve.SetPostWrapMode(c.post);
    EXPECT_NEAR(curve.Evaluate(c.time), c.expected, 1e-5f) << "t " << c.time;
  }
}
