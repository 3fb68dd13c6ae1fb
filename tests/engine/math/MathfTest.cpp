/*
 * Pins down numeric edge cases of the maths helpers by comparing results with values worked out by
 * hand. Scalar functions go through one table, while damping, vectors, bounds, rectangles and
 * colours are checked directly. Exact comparison is kept for results that must not drift, and a
 * tolerance is given where rounding is expected. The tests share no state, so they can run in any
 * order.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/math/Bounds.h"
#include "engine/math/Color.h"
#include "engine/math/Color32.h"
#include "engine/math/Mathf.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

using namespace engine;

TEST(Mathf, ScalarHelpersTable) {
  struct Case {
    const char* what;
    float got;
    float want;
  };
  const Case cases[] = {
      {"Round half to even 2.5", Mathf::Round(2.5f), 2.0f},
      {"Round half to even 3.5", Mathf::Round(3.5f), 4.0f},
      {"Round -2.5", Mathf::Round(-2.5f), -2.0f},
      {"Clamp01", Mathf::Clamp01(1.5f), 1.0f},
      {"Lerp clamps", Mathf::Lerp(0, 10, 2), 10.0f},
      {"LerpUnclamped", Mathf::LerpUnclamped(0, 10, 2), 20.0f},
      {"InverseLerp", Mathf::InverseLerp(10, 20, 15), 0.5f},
      {"InverseLerp same ends", Mathf::InverseLerp(3, 3, 5), 0.0f},
      {"MoveTowards", Mathf::MoveTowards(0, 10, 3), 3.0f},
      {"MoveTowards arrives", Mathf::MoveTowards(9, 10, 3), 10.0f},
      {"Repeat", Mathf::Repeat(-1, 3), 2.0f},
      {"PingPong", Mathf::PingPong(4, 3), 2.0f},
      {"DeltaAngle wraps", Mathf::DeltaAngle(350, 10), 20.0f},
      {"DeltaAngle negative", Mathf::DeltaAngle(10, 350), -20.0f},
      {"Sign of zero", Mathf::Sign(0.0f), 1.0f},
  };
  // The label is printed on failure, because a loop would otherwise report the same line for every
  // row.
  for (const auto& c : cases) EXPECT_FLOAT_EQ(c.got, c.want) << c.what;
  EXPECT_EQ(Mathf::RoundToInt(0.5f), 0);
  EXPECT_EQ(Mathf::RoundToInt(1.5f), 2);
  EXPECT_TRUE(Mathf::Approximately(1.0f, 1.0f + 1e-7f));
  EXPECT_FALSE(Mathf::Approximately(1.0f, 1.001f));
  // Values an int cannot hold have fixed results: infinity saturates and NaN becomes 0, where a
  // plain cast would be undefined.
  EXPECT_EQ(Mathf::ToInt(std::numeric_limits<double>::infinity()), std::numeric_limits<int>::max());
  EXPECT_EQ(Mathf::ToInt(std::nan("")), 0);
}

TEST(Mathf, SmoothDampSettlesWithoutOvershoot) {
  // SmoothDamp keeps its speed in v between calls, so v must outlive the loop; resetting it would
  // restart the easing every frame.
  float v = 0.0f, x = 0.0f;
  for (int i = 0; i < 600; ++i) {
    x = Mathf::SmoothDamp(x, 10.0f, v, 0.3f, Mathf::Infinity, 1.0f / 60.0f);
    ASSERT_LE(x, 10.0f);
  }
  EXPECT_NEAR(x, 10.0f, 1e-3f);
}

TEST(Vectors, NormalizedUsesTheSmallLengthRule) {
  // The cut-off lies between the lengths tried here: 0.000005 counts as zero, 0.00002 still
  // normalizes to length 1.
  EXPECT_EQ(Vector3(0.000005f, 0, 0).normalized(), Vector3::zero());
  EXPECT_FLOAT_EQ(Vector3(0.00002f, 0, 0).normalized().x, 1.0f);
  EXPECT_EQ(Vector2(0, 0.000009f).normalized(), Vector2::zero());
  EXPECT_FLOAT_EQ(Vector3::Angle({1, 0, 0}, {0, 1, 0}), 90.0f);
  EXPECT_FLOAT_EQ(Vector3::Angle({0, 0, 0}, {0, 1, 0}), 0.0f);
  // Turning x towards z goes against the positive direction about up, hence the minus sign.
  EXPECT_NEAR(Vector3::SignedAngle({1, 0, 0}, {0, 0, 1}, Vector3::up()), -90.0f, 1e-4f);
  // Vector equality is approximate, so a last-digit difference in z still compares equal.
  EXPECT_TRUE(Vector3(1, 2, 3) == Vector3(1, 2, 3.000001f));
}

TEST(Shapes, BoundsRectAndColours) {
  Bounds b({0, 0, 0}, {2, 2, 2});
  // The box starts as -1 to 1 on each axis, and the point moves just the upper x face, from 1 to
  // 3.
  b.Encapsulate(Vector3(3, 0, 0));
  EXPECT_EQ(b.min(), Vector3(-1, -1, -1));
  EXPECT_EQ(b.max(), Vector3(3, 1, 1));
  float d = 0;
  EXPECT_TRUE(b.IntersectRay({-5, 0, 0}, {1, 0, 0}, d));
  // From x = -5 to the near face at x = -1 is 4 units.
  EXPECT_FLOAT_EQ(d, 4.0f);
  Rect r(0, 0, 10, 5);
  EXPECT_TRUE(r.Contains({9.9f, 4.9f}));
  // The upper edge is outside: x = 10 fails on a rectangle 10 wide.
  EXPECT_FALSE(r.Contains({10, 0}));
  Color c;
  ASSERT_TRUE(Color::TryParseHtmlString("#FF000080", c));
  EXPECT_EQ(Color32(c), Color32(255, 0, 0, 128));
  EXPECT_FALSE(Color::TryParseHtmlString("#GG0000", c));
  // Half green is 127.5 out of 255 and rounds up to 128, written 80.
  EXPECT_EQ(Color::ToHtmlStringRGBA(Color(1, 0.5f, 0, 1)), "FF8000FF");
  float h, s, v;
  Color::RGBToHSV(Color(0, 1, 0), h, s, v);
  EXPECT_NEAR(h, 1.0f / 3.0f, 1e-5f);
  EXPECT_EQ(Color::HSVToRGB(h, s, v), Color(0, 1, 0));
  EXPECT_EQ(Color::HSVToRGB(std::nanf(""), 1, 1), Color::HSVToRGB(0, 1, 1));  // defined, not undefined behaviour
  EXPECT_EQ(Color::HSVToRGB(1e30f, 1, 1).a, 1.0f);
}
