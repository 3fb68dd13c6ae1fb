/*
 * Checks the vector, angle and rectangle helpers on values that can be worked out by hand, with
 * most weight on the edges: zero vectors, infinities, exact halves and touching borders. The angle
 * wrapping is compared with plain loops that define the expected result, and only angles on which
 * those loops never end are tested apart. Random helpers are checked by properties that hold for
 * each draw.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "core/utilities/CameraExtensions.h"
#include "core/utilities/FloatExtensions.h"
#include "core/utilities/RectExtensions.h"
#include "core/utilities/Vector2Extensions.h"
#include "core/utilities/Vector3Extensions.h"
#include "core/utilities/Vector4Extensions.h"
#include "engine/core/Random.h"
#include "engine/core/Screen.h"
#include "tests/support/GameTestContext.h"

namespace {

using engine::Vector2;
using engine::Vector3;
using RuzaduVaved::FloatExtensions;
using RuzaduVaved::Vector2Extensions;
using RuzaduVaved::Vector3Extensions;

constexpr float kInf = std::numeric_limits<float>::infinity();

TEST(VectorExtensions, ToAngleCountsCounterClockwiseFromX) {
  // Angles do not fall in the usual 0..360: with positive x they lie between -90 and 90, with
  // negative x between 90 and 270. Straight down is 270, yet (1, -1) is -45, and the zero vector
  // gives 180.
  const struct {
    Vector2 v;
    float angle;
  } cases[] = {{{1, 0}, 0},     {{0, 1}, 90},     {{-1, 0}, 180},    {{0, -1}, 270},  {{1, -1}, -45},
               {{-1, 1}, 135},  {{-1, -1}, 225},  {{0, 0}, 180},     {{3, 4}, 53.130102f}};
  for (const auto& c : cases) EXPECT_NEAR(Vector2Extensions::ToAngle(c.v), c.angle, 1e-4f) << c.v.x << "," << c.v.y;
  EXPECT_NEAR(Vector2Extensions::AngleTo({1, 0}, {0, -1}), 270.0f, 1e-4f);
}

TEST(VectorExtensions, ComponentsAndLines) {
  EXPECT_EQ(Vector2Extensions::xy0({1, 2}), Vector3(1, 2, 0));
  EXPECT_EQ(Vector2Extensions::x0y({1, 2}), Vector3(1, 0, 2));
  EXPECT_EQ(Vector3Extensions::zy({1, 2, 3}), Vector2(3, 2));
  EXPECT_EQ(Vector3Extensions::x0z({1, 2, 3}), Vector3(1, 0, 3));
  EXPECT_EQ(Vector3Extensions::Abs({-1, 2, -3}), Vector3(1, 2, 3));
  EXPECT_EQ(Vector2Extensions::Rotate({1, 0}, 90), Vector2(0, 1));
  EXPECT_NEAR(Vector3Extensions::AngleTo({1, 1, 0}, {2, 0, 0}), -45.0f, 1e-4f);
  EXPECT_EQ(Vector3Extensions::AngleTo({1, 1, 0}, {1, 1, 0}), 0.0f);
  EXPECT_TRUE(Vector3Extensions::Approximately({0, 0, 0}, {0.09f, 0, 0}, 0.1f));
  // The tolerance itself is excluded: a difference of exactly 0.1 no longer counts as equal.
  EXPECT_FALSE(Vector3Extensions::Approximately({0, 0, 0}, {0.1f, 0, 0}, 0.1f));
  EXPECT_FLOAT_EQ(Vector3Extensions::DistanceToLine({0, 5, 0}, {1, 0, 0}, {1, 0, 0}), 5.0f);
  // The second argument is a point on the line and the third its direction, whose length does not
  // matter here. A zero direction leaves only the point itself, as the next line shows.
  EXPECT_EQ(Vector3Extensions::NearestPointOnLine({3, 5, 0}, {0, 1, 0}, {10, 0, 0}), Vector3(3, 1, 0));
  EXPECT_EQ(Vector3Extensions::NearestPointOnLine({3, 5, 0}, {0, 1, 0}, {0, 0, 0}), Vector3(0, 1, 0));
  // A ray's direction has unit length, so its distance is the true one.
  EXPECT_FLOAT_EQ(Vector3Extensions::DistanceToLine({0, 5, 0}, {1, 0, 0}, {2, 0, 0}), 10.0f);
  EXPECT_FLOAT_EQ(Vector3Extensions::DistanceToLine({0, 5, 0}, engine::Ray({1, 0, 0}, {2, 0, 0})), 5.0f);
  EXPECT_EQ(Vector3Extensions::NearestPointOnLine({3, 5, 7}, engine::Ray({0, 1, 0}, {0, 0, -3})), Vector3(0, 1, 7));

  engine::Screen::SetDpi(254.0f);
  // 254 dots per inch are 100 pixels per centimetre, so 1 and 2 cm add 100 and 200.
  EXPECT_EQ(Vector2Extensions::AddScreenSpaceCm({1, 1}, {1, 2}), Vector2(101, 201));
  // The density is global and this test has no context, so it is put back for the tests that
  // follow.
  engine::Screen::ResetForTests();
}

TEST(VectorExtensions, ToIntFloorsOrRoundsHalvesToEvenAndSaturates) {
  // With true, halves go to the even number; without it, values are floored, so -2.5 becomes -3.
  EXPECT_EQ(Vector3Extensions::ToInt({2.5f, -2.5f, 3.5f}, true), engine::Vector3Int(2, -2, 4));
  EXPECT_EQ(Vector3Extensions::ToInt({2.5f, -2.5f, 3.5f}), engine::Vector3Int(2, -3, 3));
  // Infinities end at the limits of int and NaN becomes 0, cases a plain cast leaves undefined.
  EXPECT_EQ(Vector3Extensions::ToInt({kInf, -kInf, std::numeric_limits<float>::quiet_NaN()}),
            engine::Vector3Int(std::numeric_limits<int>::max(), std::numeric_limits<int>::min(), 0));
}

TEST(VectorExtensions, RandomVectorsAndCircles) {
  duz::test::GameTestContext ctx;
  // A fixed seed makes each run draw the same values.
  engine::Random::InitState(11);
  for (int i = 0; i < 50; ++i) {
    Vector2 v = Vector2Extensions::RandomVector2();
    EXPECT_TRUE(v.x <= 0 && v.y <= 0);
    // The result is normalized, so its length is 1 unless the draw gave the zero vector.
    EXPECT_TRUE(v == Vector2::zero() || std::fabs(v.magnitude() - 1.0f) < 1e-5f);
    engine::Vector4 w = RuzaduVaved::Vector4Extensions::RandomVector4();
    EXPECT_TRUE(w == engine::Vector4::zero() || std::fabs(w.magnitude() - 1.0f) < 1e-5f);
    Vector3 p = Vector3Extensions::GetRandomPositionOnCircle({1, 2, 3}, 2.0f);
    EXPECT_NEAR(Vector3::Distance(p, {1, 2, 3}), 2.0f, 1e-5f);
    // The circle lies in the xy plane, so z is that of the centre.
    EXPECT_EQ(p.z, 3.0f);
  }
}

// The loops the angle operations are written as, for angles they finish on.
float Loop180(float a) {
  while (a < -180.0f) a += 360.0f;
  while (a > 180.0f) a -= 360.0f;
  return a;
}
// Both ends are kept: 720 comes down to 360 and stops there, while -360 comes up to 0.
float Loop360(float a) {
  while (a < 0.0f) a += 360.0f;
  while (a > 360.0f) a -= 360.0f;
  return a;
}

TEST(AngleExtensions, WrapLikeTheWrittenLoopsAndEndForEveryAngle) {
  // Includes the borders, their nearest neighbours on either side and whole turns, where a
  // calculation without a loop could land on the wrong end.
  const float angles[] = {0,     -0.0f,  90,      180,    -180,    180.00002f, -180.00002f, 360,       -360,     540,
                          -540,  720,    -720,    1000.3f, -1000.3f, 359.99997f, -1e-7f,      123456.7f, -98765.4f, 3e7f};
  for (float a : angles) {
    EXPECT_EQ(FloatExtensions::ToAngle180(a), Loop180(a)) << a;
    EXPECT_EQ(FloatExtensions::ToAngle360(a), Loop360(a)) << a;
  }
  // Subtracting 360 from infinity changes nothing, so the loop would never end; the helper returns
  // NaN instead.
  EXPECT_TRUE(std::isnan(FloatExtensions::ToAngle180(kInf)));
  EXPECT_TRUE(std::isnan(FloatExtensions::ToAngle360(-kInf)));
  // Near 1e30 neighbouring floats are much further apart than 360, so the loop would stand still
  // here too. Only the range of the result is checked.
  float huge = FloatExtensions::ToAngle360(1e30f);
  EXPECT_TRUE(huge >= 0.0f && huge <= 360.0f);
}

TEST(AngleExtensions, ClockwiseAndDirections) {
  EXPECT_TRUE(FloatExtensions::IsClockwise(350, 10));
  EXPECT_FALSE(FloatExtensions::IsClockwise(10, 350));
  // Whole turns are removed first: -720 is the same direction as 0, and from there to 1 counts as
  // clockwise, just as 350 to 10 does across zero.
  EXPECT_TRUE(FloatExtensions::IsClockwise(-720, 1));
  EXPECT_FALSE(FloatExtensions::IsClockwise(0, kInf));
  EXPECT_EQ(FloatExtensions::DegreeToDirection(90), Vector2(0, 1));
  // The tangent is scaled, not the angle: atan(2 * tan 45°) is about 63.43 degrees and not 90. A
  // proportion of 1 leaves the angle unchanged.
  EXPECT_NEAR(RuzaduVaved::CameraExtensions::AngleProportion(45, 2), 63.434949f, 1e-4f);
  EXPECT_NEAR(RuzaduVaved::CameraExtensions::AngleProportion(30, 1), 30.0f, 1e-4f);
}

TEST(RectExtensions, CollideUnlessApartAndTouchingCounts) {
  using RuzaduVaved::RectExtensions;
  // Rectangles are given as x, y, width and height. The first ends at x = 2 where the second
  // begins, and a shared edge counts; a start at 2.1 leaves a gap.
  EXPECT_TRUE(RectExtensions::CollidesWith({0, 0, 2, 2}, {2, 0, 2, 2}));
  EXPECT_FALSE(RectExtensions::CollidesWith({0, 0, 2, 2}, {2.1f, 0, 2, 2}));
  EXPECT_FALSE(RectExtensions::CollidesWith({0, 0, 2, 2}, {0, -2.1f, 2, 2}));
  // A rectangle wholly inside the other collides too, although no edges cross.
  EXPECT_TRUE(RectExtensions::CollidesWith({0, 0, 2, 2}, {0.5f, 0.5f, 0.1f, 0.1f}));
}

}  // namespace
