/*
 * Runs transform tweens on one object and checks its pose at chosen times and after the last
 * frame. Tests with a known pose per moment step in quarter seconds, while the swinging and curved
 * motions go through RunOut, which samples the pose after each short frame so that bounds can be
 * checked along the way. Poses in mid-motion are compared with a tolerance. Most end poses of
 * punches, shakes, jumps and paths must match to the last bit, so repeated effects cannot make an
 * object drift.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "tests/support/GameTestContext.h"

using namespace engine;
using duz::test::GameTestContext;

namespace {

class TransformTweensTest : public ::testing::Test {
 protected:
  GameTestContext ctx;
  // Created through ctx, so it has to be declared after it: members are initialised in the order
  // of their declaration.
  Transform* t = ctx.Create("t")->transform();

  static void ExpectNear(Vector3 a, Vector3 b, float tol = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, tol);
    EXPECT_NEAR(a.y, b.y, tol);
    EXPECT_NEAR(a.z, b.z, tol);
  }
  static void ExpectExactly(Vector3 a, Vector3 b) {
    EXPECT_EQ(a.x, b.x);
    EXPECT_EQ(a.y, b.y);
    EXPECT_EQ(a.z, b.z);
  }
  // Compares component by component, so a quaternion and its negative count as different although
  // they describe the same rotation.
  static void ExpectExactly(Quaternion a, Quaternion b) {
    EXPECT_EQ(a.x, b.x);
    EXPECT_EQ(a.y, b.y);
    EXPECT_EQ(a.z, b.z);
    EXPECT_EQ(a.w, b.w);
  }
  // Steps 1/60 s frames until the tween is gone, calling `sample` after each.
  template <class Fn>
  int RunOut(const Tween& tween, Fn&& sample) {
    int frames = 0;
    // The cap ends the loop for a tween that never finishes. The frame in which the tween ends is
    // sampled too, so the end pose is among the samples.
    while (tween.IsActive() && frames < 10000) {
      ctx.Frame();
      ++frames;
      sample();
    }
    return frames;
  }
};

}  // namespace

TEST_F(TransformTweensTest, MovesInWorldOrLocalSpaceAndPerAxis) {
  Transform* parent = ctx.Create("parent")->transform();
  parent->SetPosition({10, 0, 0});
  // The local position stays at zero, so t stands at 10 in the world and is half way to 20 at 15.
  // The end, 20 in the world, is 10 under the parent.
  t->SetParent(parent, false);
  Tweens::Move(t, {20, 2, 0}, 1.0f).SetEase(Ease::Linear);
  ctx.Frames(2, 0.25f);
  ExpectNear(t->position(), {15, 1, 0});
  ctx.Frames(2, 0.25f);
  ExpectNear(t->localPosition(), {10, 2, 0});

  Tweens::LocalMove(t, {0, 0, 4}, 0.5f).SetEase(Ease::Linear);
  // Both tweens write x in the same frames. The axis tween is made later and its write is the one
  // that stays, so x ends at 1 while y and z follow the full move.
  Tweens::LocalMoveX(t, 1.0f, 0.5f).SetEase(Ease::Linear);
  ctx.Frames(2, 0.25f);
  ExpectNear(t->localPosition(), {1, 0, 4});

  // World height 7 is reached without touching x and z; the world x of 11 is the parent's 10 plus
  // the local 1.
  Tweens::MoveY(t, 7.0f, 0.25f);
  ctx.Frame(0.25f);
  ExpectNear(t->position(), {11, 7, 4});
}

TEST_F(TransformTweensTest, EulerRotationModes) {
  struct Case {
    const char* name;
    Quaternion start;
    Vector3 end;
    RotateMode mode;
    bool relative;
    Quaternion half;
    Quaternion last;
  };
  // The half way pose is what tells the modes apart, since -90 and 270 degrees are the same
  // orientation at the end. The relative case adds 400 to 10 and must really turn that far: half
  // way is 210, where a short way round to 410 would pass 30.
  const Case cases[] = {
      // the short way round: -90 degrees
      {"fast", Quaternion::identity(), {0, 270, 0}, RotateMode::Fast, false, Quaternion::Euler(0, -45, 0),
       Quaternion::Euler(0, -90, 0)},
      // all the way: 270 degrees
      {"beyond 360", Quaternion::identity(), {0, 270, 0}, RotateMode::FastBeyond360, false,
       Quaternion::Euler(0, 135, 0), Quaternion::Euler(0, 270, 0)},
      {"relative", Quaternion::Euler(0, 10, 0), {0, 400, 0}, RotateMode::Fast, true, Quaternion::Euler(0, 210, 0),
       Quaternion::Euler(0, 410, 0)},
      // about the local z axis, added to the current rotation
      {"local axis add", Quaternion::Euler(0, 90, 0), {0, 0, -180}, RotateMode::LocalAxisAdd, false,
       Quaternion::Euler(0, 90, 0) * Quaternion::Euler(0, 0, -90), Quaternion::Euler(0, 90, 0) * Quaternion::Euler(0, 0, -180)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    t->SetLocalRotation(c.start);
    Tween r = Tweens::LocalRotate(t, c.end, 1.0f, c.mode).SetEase(Ease::Linear).SetRelative(c.relative);
    ctx.Frames(2, 0.25f);
    // Measured as an angle between rotations, so the sign of the quaternion does not matter.
    EXPECT_NEAR(Quaternion::Angle(t->localRotation(), c.half), 0.0f, 0.05f);
    ctx.Frames(2, 0.25f);
    EXPECT_NEAR(Quaternion::Angle(t->localRotation(), c.last), 0.0f, 0.05f);
    EXPECT_FALSE(r.IsActive());
  }
}

TEST_F(TransformTweensTest, QuaternionRotationAndLookAt) {
  Tweens::RotateQuaternion(t, Quaternion::Euler(90, 0, 0), 0.5f);
  ctx.Frames(2, 0.25f);
  EXPECT_TRUE(t->rotation() == Quaternion::Euler(90, 0, 0));

  t->SetPosition({1, 1, 1});
  Tweens::LookAt(t, {1, 1, 10}, 0.5f);
  t->SetPosition({1, 1, 2});  // the direction is taken when the tween starts
  ctx.Frames(2, 0.25f);
  // The turn before left t facing off the z axis, so it has to swing back; from (1, 1, 2) the
  // target lies straight along z.
  ExpectNear(t->forward(), {0, 0, 1});
}

TEST_F(TransformTweensTest, ScaleAbsolutePerAxisAndRelative) {
  Tweens::Scale(t, 2.0f, 0.25f);
  ctx.Frame(0.25f);
  ExpectExactly(t->localScale(), {2, 2, 2});
  Tweens::ScaleY(t, 3.0f, 0.25f);
  ctx.Frame(0.25f);
  ExpectExactly(t->localScale(), {2, 3, 2});
  // Relative scaling adds to the current scale instead of multiplying: 2 + 0.5 and 3 + 0.5.
  Tweens::Scale(t, 0.5f, 0.25f).SetRelative();
  ctx.Frame(0.25f);
  ExpectNear(t->localScale(), {2.5f, 3.5f, 2.5f});
}

TEST_F(TransformTweensTest, SpeedBasedMoveTakesDistanceOverSpeed) {
  // When speed based, the 5 is units per second and not a duration, so 10 units take 2 s and the
  // first second covers 5.
  Tween m = Tweens::Move(t, {10, 0, 0}, 5.0f).SetSpeedBased().SetEase(Ease::Linear);
  ctx.Frames(4, 0.25f);
  ExpectNear(t->position(), {5, 0, 0});
  ctx.Frames(4, 0.25f);
  EXPECT_FALSE(m.IsActive());
}

TEST_F(TransformTweensTest, JumpsHopToTheirPowerAndLandOnTheEnd) {
  // Two hops share the 1 s, so one takes 0.5 s and covers 2 units, with its peak of 2 at 0.25 s
  // into the hop.
  Tweens::Jump(t, {4, 0, 0}, 2.0f, 2, 1.0f);
  const Vector3 expected[] = {{1, 2, 0}, {2, 0, 0}, {3, 2, 0}, {4, 0, 0}};  // peaks half way through each hop
  for (const Vector3& e : expected) {
    ctx.Frame(0.25f);
    ExpectNear(t->position(), e);
  }
  ExpectExactly(t->position(), {4, 0, 0});
}

TEST_F(TransformTweensTest, PathsGoAtAnEvenSpeedThroughTheirPoints) {
  // The current position is the start of the path, which makes the legs 3 and 4 units long. Half
  // of 7 is 3.5: the whole first leg and 0.5 of the second.
  Tweens::Path(t, {{3, 0, 0}, {3, 4, 0}}, 1.0f).SetEase(Ease::Linear);
  ctx.Frames(2, 0.25f);
  ExpectNear(t->position(), {3, 0.5f, 0});  // 3.5 of 7 units along
  ctx.Frames(2, 0.25f);
  ExpectExactly(t->position(), {3, 4, 0});

  t->SetPosition({0, 0, 0});
  Tween curve = Tweens::Path(t, {{3, 0, 0}, {3, 4, 0}}, 1.0f, PathType::CatmullRom).SetEase(Ease::Linear);
  float closest = 1e9f;
  // About 7 units in 60 frames is some 0.12 a frame, so one sample falls within roughly 0.06 of
  // the middle point if the curve passes through it. That is why 0.1 is close enough.
  RunOut(curve, [&] { closest = Mathf::Min(closest, Vector3::Distance(t->position(), {3, 0, 0})); });
  EXPECT_LT(closest, 0.1f);
  ExpectExactly(t->position(), {3, 4, 0});
}

TEST_F(TransformTweensTest, PunchesSwingAndComeBackExactly) {
  const Vector3 startPos(1, 2, 3);
  const Vector3 startScale(1, 1, 1);
  const Quaternion startRot = Quaternion::Euler(10, 20, 30);
  struct Case {
    float elasticity;
    float lowest;  // bound of the swing to the other side, as a share of the punch
  };
  for (const Case& c : {Case{1.0f, -0.5f}, Case{0.0f, 0.0f}}) {
    SCOPED_TRACE(c.elasticity);
    t->SetLocalPosition(startPos);
    t->SetLocalScale(startScale);
    t->SetLocalRotation(startRot);
    Tween p = Tweens::PunchPosition(t, {0, 2, 0}, 0.5f, 10, c.elasticity);
    Tweens::PunchScale(t, {0.5f, 0.5f, 0.5f}, 0.5f, 10, c.elasticity);
    Tweens::PunchRotation(t, {0, 0, 10}, 0.5f, 10, c.elasticity);
    float high = 0.0f, low = 0.0f, turn = 0.0f;
    // Only the position tween ends the loop; the scale and rotation tweens last as long and run
    // beside it.
    RunOut(p, [&] {
      float dy = t->localPosition().y - startPos.y;
      high = Mathf::Max(high, dy);
      low = Mathf::Min(low, dy);
      turn = Mathf::Max(turn, Quaternion::Angle(t->localRotation(), startRot));
      // The punch has no x part, so x must not change by even a rounding error.
      EXPECT_EQ(t->localPosition().x, startPos.x);
    });
    // One more frame makes sure that the two tweens the loop does not watch have ended as well
    // before their end poses are compared.
    ctx.Frame();
    EXPECT_GT(high, 1.5f);
    EXPECT_LE(high, 2.0f + 1e-5f);
    if (c.elasticity > 0) {
      // For elasticity 1 this is -0.5 * 2 * 0.5 = -0.5, so the swing back must pass a quarter of
      // the punch of 2. With elasticity 0 it must not cross the start at all.
      EXPECT_LT(low, c.lowest * 2.0f * 0.5f);
    } else {
      EXPECT_GE(low, -1e-6f);
    }
    EXPECT_GT(turn, 5.0f);
    EXPECT_LE(turn, 10.05f);
    ExpectExactly(t->localPosition(), startPos);
    ExpectExactly(t->localScale(), startScale);
    ExpectExactly(t->localRotation(), startRot);
  }
}

TEST_F(TransformTweensTest, ShakesStayWithinTheirStrengthAndComeBackExactly) {
  auto record = [&](std::uint32_t seed, float randomness) {
    // Seeding right before the tween is made fixes the random numbers it draws, so a seed gives
    // the same path whatever ran earlier.
    Random::InitState(seed);
    t->SetLocalPosition({5, 5, 5});
    Tween s = Tweens::ShakePosition(t, 0.5f, Vector3(1.0f, 0.5f, 0.0f), 10, randomness);
    std::vector<Vector3> path;
    RunOut(s, [&] { path.push_back(t->localPosition() - Vector3(5, 5, 5)); });
    return path;
  };
  std::vector<Vector3> a = record(7, 90.0f);
  ExpectExactly(t->localPosition(), {5, 5, 5});
  float widest = 0.0f;
  for (Vector3 o : a) {
    EXPECT_LE(Mathf::Abs(o.x), 1.0f + 1e-5f);
    EXPECT_LE(Mathf::Abs(o.y), 0.5f + 1e-5f);
    EXPECT_EQ(o.z, 0.0f);  // no strength on z: no motion on z
    widest = Mathf::Max(widest, o.magnitude());
  }
  // A shake that never moved would pass the bounds above, so some real motion is required too.
  EXPECT_GT(widest, 0.3f);
  EXPECT_EQ(a, record(7, 90.0f));  // seeded: the same shake again
  EXPECT_NE(a, record(8, 90.0f));

  // no randomness: straight back and forth along one line
  std::vector<Vector3> line = record(3, 0.0f);
  Vector3 first;
  for (Vector3 o : line) {
    // The first offset that is not zero sets the direction. The cross product below is 0 for
    // offsets parallel to it, for example (1, 0.5) and (-0.5, -0.25): 1 * -0.25 - 0.5 * -0.5 = 0.
    // Two axes are enough because z has no strength.
    if (first.sqrMagnitude() == 0.0f) first = o;
    EXPECT_NEAR(first.x * o.y - first.y * o.x, 0.0f, 1e-4f);
  }

  const Quaternion rot = Quaternion::Euler(0, 45, 0);
  t->SetLocalRotation(rot);
  t->SetLocalScale({2, 2, 2});
  Tween r = Tweens::ShakeRotation(t, 0.3f, 30.0f);
  Tweens::ShakeScale(t, 0.3f, 0.5f);
  float turn = 0.0f;
  RunOut(r, [&] { turn = Mathf::Max(turn, Quaternion::Angle(t->localRotation(), rot)); });
  // The loop watched only the rotation, so the scale shake gets a further frame to end.
  ctx.Frame();
  EXPECT_GT(turn, 1.0f);
  ExpectExactly(t->localRotation(), rot);
  ExpectExactly(t->localScale(), {2, 2, 2});
}

// A null or destroyed transform yields an inactive handle and adds nothing to the count. A running
// tween turns inactive as soon as its object is destroyed, but is counted until the next update
// removes it.
TEST_F(TransformTweensTest, DestroyedOrMissingTransformsGiveNoTween) {
  EXPECT_FALSE(Tweens::Move(nullptr, {1, 1, 1}, 1.0f).IsActive());
  GameObject* go = t->gameObject();
  Tween m = Tweens::Move(t, {9, 9, 9}, 1.0f);
  ctx.Frame(0.25f);
  Vector3 at = t->position();
  Object::Destroy(go);
  EXPECT_FALSE(Tweens::Move(t, {1, 1, 1}, 1.0f).IsActive());
  EXPECT_FALSE(m.IsActive());
  EXPECT_EQ(Tweens::TotalActiveTweens(), 1);  // reaped at the next tween update
  EXPECT_EQ(t->position(), at);
  // A frame of no length still runs the tween update, which is enough to clear the dead tween.
  ctx.Frame(0.0f);
  EXPECT_EQ(Tweens::TotalActiveTweens(), 0);
}
