#include <gtest/gtest.h>

#include "engine/math/Gradient.h"

using namespace engine;

namespace {
void ExpectColor(Color actual, Color expected) {
  EXPECT_NEAR(actual.r, expected.r, 1e-5f);
  EXPECT_NEAR(actual.g, expected.g, 1e-5f);
  EXPECT_NEAR(actual.b, expected.b, 1e-5f);
  EXPECT_NEAR(actual.a, expected.a, 1e-5f);
}
}  // namespace

TEST(Gradient, EvaluatesBlendedAndFixedKeysInTimeOrder) {
  // Keys given out of order: red at 0.2, blue at 0.8, green at 0.5; alpha 1 at 0, 0 at 1.
  Gradient g({{Color::blue(), 0.8f}, {Color::red(), 0.2f}, {Color::green(), 0.5f}}, {{0.0f, 1.0f}, {1.0f, 0.0f}});
  struct Case {
    float t;
    Color blend;
    Color fixed;
  };
  const Case cases[] = {
      {-1.0f, {1, 0, 0, 1}, {1, 0, 0, 1}},            // clamped, before the first key
      {0.2f, {1, 0, 0, 0.8f}, {1, 0, 0, 0}},          // on a key
      {0.35f, {0.5f, 0.5f, 0, 0.65f}, {0, 1, 0, 0}},  // between red and green
      {0.65f, {0, 0.5f, 0.5f, 0.35f}, {0, 0, 1, 0}},
      {0.9f, {0, 0, 1, 0.1f}, {0, 0, 1, 0}},  // after the last colour key
      {2.0f, {0, 0, 1, 0}, {0, 0, 1, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.t);
    g.mode = GradientMode::Blend;
    ExpectColor(g.Evaluate(c.t), c.blend);
    g.mode = GradientMode::Fixed;
    ExpectColor(g.Evaluate(c.t), c.fixed);
  }
  ExpectColor(Gradient().Evaluate(0.5f), Color::white());
  ExpectColor(Gradient({{Color::black(), 0.3f}}, {}).Evaluate(0.9f), Color::black());
}
