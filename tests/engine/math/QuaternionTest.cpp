/*
 * Fixes the rotation convention by comparing quaternions with known values and by turning basis
 * vectors. Two helpers do the comparing, one for rotations and one for vectors. Euler angles are
 * judged mainly by the rotation they rebuild, since different angle triples can describe the same
 * one. The remaining tests cover look directions, including degenerate ones, and interpolation
 * that must stop at its target.
 */
#include <gtest/gtest.h>

#include "engine/math/Quaternion.h"

using namespace engine;

// Flips the sign of b when the dot product is negative, so that the componentwise check accepts
// either form of a rotation.
static void ExpectQuat(Quaternion a, Quaternion b, float tol = 1e-5f) {
  // q and -q are the same rotation.
  float sign = Quaternion::Dot(a, b) < 0 ? -1.0f : 1.0f;
  EXPECT_NEAR(a.x, sign * b.x, tol);
  EXPECT_NEAR(a.y, sign * b.y, tol);
  EXPECT_NEAR(a.z, sign * b.z, tol);
  EXPECT_NEAR(a.w, sign * b.w, tol);
}

static void ExpectVec(Vector3 a, Vector3 b, float tol = 1e-4f) {
  EXPECT_NEAR(a.x, b.x, tol);
  EXPECT_NEAR(a.y, b.y, tol);
  EXPECT_NEAR(a.z, b.z, tol);
}

struct EulerCase {
  Vector3 euler;
  Quaternion expected;
};

// Known values of the engine convention (z, then x, then y).
TEST(Quaternion, EulerMatchesKnownValuesAndRoundTrips) {
  const EulerCase cases[] = {
      {{0, 0, 0}, {0, 0, 0, 1}},
      {{90, 0, 0}, {0.7071068f, 0, 0, 0.7071068f}},
      {{0, 90, 0}, {0, 0.7071068f, 0, 0.7071068f}},
      {{0, 0, 90}, {0, 0, 0.7071068f, 0.7071068f}},
      {{30, 45, 60}, {0.3919038f, 0.2005621f, 0.3604234f, 0.8223632f}},
      {{10, 200, 350}, Quaternion::Euler(10, 200, 350)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.euler.x << "," << c.euler.y << "," << c.euler.z);
    Quaternion q = Quaternion::Euler(c.euler);
    ExpectQuat(q, c.expected);
    // Going to angles and back must keep the rotation. The last row builds its expected value with
    // Euler itself, so this round trip is what tests it.
    ExpectQuat(Quaternion::Euler(q.eulerAngles()), q);
  }
  ExpectVec(Quaternion::Euler(30, 45, 60).eulerAngles(), {30, 45, 60});
  // Angles are read back in positive form, so -30 returns as 330.
  ExpectVec(Quaternion::Euler(-30, 0, 0).eulerAngles(), {330, 0, 0});
  // Straight down: the pole folds z into y but the rotation is kept.
  Quaternion pole = Quaternion::Euler(90, 30, 40);
  ExpectQuat(Quaternion::Euler(pole.eulerAngles()), pole, 1e-4f);
}

TEST(Quaternion, RotatesVectorsTheEngineWay) {
  // A positive yaw of 90 takes forward (+z) to +x, and a positive pitch tips forward down; a
  // change of handedness would flip these signs.
  ExpectVec(Quaternion::Euler(0, 90, 0) * Vector3::forward(), {1, 0, 0});
  ExpectVec(Quaternion::Euler(90, 0, 0) * Vector3::forward(), {0, -1, 0});
  ExpectVec(Quaternion::AngleAxis(90, Vector3::up()) * Vector3::right(), {0, 0, -1});
}

TEST(Quaternion, LookRotationFacesForwardKeepingUp) {
  // The direction has length 1.414, so this also shows that callers need not normalize it.
  Quaternion q = Quaternion::LookRotation({1, 0, 1}, Vector3::up());
  ExpectVec(q * Vector3::forward(), Vector3(1, 0, 1).normalized());
  ExpectVec(q * Vector3::up(), {0, 1, 0});
  ExpectQuat(Quaternion::LookRotation(Vector3::forward()), Quaternion::identity());
  // Looking straight up still turns forward onto it.
  ExpectVec(Quaternion::LookRotation(Vector3::up()) * Vector3::forward(), {0, 1, 0});
  // A zero direction has no facing, and the result falls back to identity.
  ExpectQuat(Quaternion::LookRotation(Vector3::zero()), Quaternion::identity());
}

TEST(Quaternion, AngleSlerpAndRotateTowards) {
  Quaternion a = Quaternion::identity();
  Quaternion b = Quaternion::Euler(0, 90, 0);
  EXPECT_NEAR(Quaternion::Angle(a, b), 90.0f, 1e-3f);
  ExpectQuat(Quaternion::Slerp(a, b, 0.5f), Quaternion::Euler(0, 45, 0));
  ExpectQuat(Quaternion::Slerp(a, b, 2.0f), b);  // clamped
  Quaternion step = Quaternion::RotateTowards(a, b, 30.0f);
  EXPECT_NEAR(Quaternion::Angle(a, step), 30.0f, 1e-3f);
  // The allowed 500 degrees exceed the 90 that remain, so the turn ends on b and does not pass it.
  ExpectQuat(Quaternion::RotateTowards(a, b, 500.0f), b);
  // A full turn gives w = -1, the negated identity, and the angle must still come out as 0 and not
  // 360.
  EXPECT_FLOAT_EQ(Quaternion::Angle(Quaternion::Euler(0, 360, 0), Quaternion::identity()), 0.0f);
}
