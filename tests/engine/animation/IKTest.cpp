/*
 * Checks the IK solvers on small hand-built skeletons: the bare two-bone solve, the limb component
 * on one arm, and the full-body component on a humanoid. Each test poses bones through their
 * transforms, sets targets and weights, and reads world positions back. The two-bone solve acts at
 * once when called, while the components solve when a frame runs, so their results are read after
 * a frame. Rest positions are saved before the first frame, because later expectations blend
 * between that unsolved pose and the target.
 */
#include <gtest/gtest.h>

#include "engine/animation/FullBodyBipedIK.h"
#include "engine/animation/LimbIK.h"
#include "engine/animation/TwoBoneIK.h"
#include "tests/support/ExpectNear.h"
#include "tests/support/GameTestContext.h"

using namespace engine;
using duz::test::ExpectNear;
using duz::test::GameTestContext;

namespace {

// An arm along +x: shoulder at the origin, elbow at 1, hand at 2, slightly bent.
struct Arm {
  // The transforms belong to objects created in the test context, so an Arm must not be used after
  // its context is gone.
  Transform* upper;
  Transform* lower;
  Transform* hand;
  // The upper bone is turned 10 degrees up and the lower one 20 back, so the lower points 10
  // degrees down in world space. The elbow sits at about (0.98, 0.17, 0) and the hand at about
  // (1.97, 0, 0), just short of the full reach of 2.
  explicit Arm(GameTestContext& ctx) {
    upper = ctx.Create("UpperArm")->transform();
    lower = ctx.Create("LowerArm", upper)->transform();
    hand = ctx.Create("Hand", lower)->transform();
    lower->SetLocalPosition({1, 0, 0});
    hand->SetLocalPosition({1, 0, 0});
    upper->SetLocalRotation(Quaternion::Euler(0, 0, 10));
    lower->SetLocalRotation(Quaternion::Euler(0, 0, -20));
  }
};

}  // namespace

TEST(TwoBoneIK, PutsTheEndOnAnyReachableGoalKeepingBoneLengths) {
  const Vector3 goals[] = {{1.5f, 0.5f, 0}, {0.5f, 1.2f, 0.3f}, {-1, 0.2f, 1}, {0.2f, -1.5f, -0.4f}, {0, 0, 1.9f}};
  for (Vector3 goal : goals) {
    GameTestContext ctx;
    Arm arm(ctx);
    TwoBoneIK::Solve(arm.upper, arm.lower, arm.hand, goal, Vector3::forward());
    ExpectNear(arm.hand->position(), goal);
    EXPECT_NEAR(Vector3::Distance(arm.upper->position(), arm.lower->position()), 1.0f, 1e-4f);
    EXPECT_NEAR(Vector3::Distance(arm.lower->position(), arm.hand->position()), 1.0f, 1e-4f);
  }
}

TEST(LimbIK, MovesTheEndBoneToItsTargetByTheWeightsFromTheUnsolvedPose) {
  GameTestContext ctx;
  Arm arm(ctx);
  // Taken before the component exists, so it is the unsolved pose that the partial weights blend
  // from.
  const Vector3 rest = arm.hand->position();
  Transform* target = ctx.Create("target")->transform();
  target->SetPositionAndRotation({0.5f, 1.2f, 0.3f}, Quaternion::Euler(0, 90, 0));
  auto* ik = arm.upper->gameObject()->AddComponent<LimbIK>();
  ik->SetBones(arm.upper, arm.lower, arm.hand);
  ik->goal().target = target;

  struct Case {
    float weight;
    Vector3 expected;
  };
  // At weight 0.5 the hand belongs halfway between about (1.97, 0, 0) and (0.5, 1.2, 0.3), near
  // (1.23, 0.6, 0.15). The zero weight must bring back the rest pose exactly, and the last case
  // returns to full weight to show that nothing was lost on the way.
  const Case cases[] = {{1.0f, target->position()},
                        {0.5f, Vector3::Lerp(rest, target->position(), 0.5f)},
                        {0.0f, rest},
                        {1.0f, target->position()}};
  for (const auto& c : cases) {
    ik->goal().positionWeight = c.weight;
    ctx.Frames(3);  // the same answer each frame: solves never build on each other
    ExpectNear(arm.hand->position(), c.expected);
  }
  // The position weight is still 1 from the last case, so position and rotation are solved
  // together here.
  ik->goal().rotationWeight = 1.0f;
  ctx.Frame();
  EXPECT_NEAR(Quaternion::Angle(arm.hand->rotation(), target->rotation()), 0.0f, 0.1f);

  // Posed by someone else, the limb solves from that pose; switched off, it lets the pose be.
  ik->goal().positionWeight = 0.5f;
  ik->goal().rotationWeight = 0.0f;
  arm.upper->SetLocalRotation(Quaternion::Euler(0, 0, 30));
  arm.lower->SetLocalRotation(Quaternion::Euler(0, 0, -60));
  // Read before the frame runs, while the hand still follows from the two rotations just set;
  // after the frame it would hold the solved position.
  Vector3 posed = arm.hand->position();
  ctx.Frame();
  ExpectNear(arm.hand->position(), Vector3::Lerp(posed, target->position(), 0.5f));
  ik->SetEnabled(false);
  // No frame runs between switching off and this check, so disabling itself must put the unsolved
  // pose back.
  ExpectNear(arm.hand->position(), posed);
}

namespace {

// A small humanoid named as the default bone map names bones, facing +z.
struct Biped {
  Transform* root;
  // Places a bone by its offset from the parent, so the offsets add up down the chain: the chest
  // stands at 1 + 0.2 + 0.2 = 1.4.
  Transform* Bone(GameTestContext& ctx, const char* name, Transform* parent, Vector3 local) {
    Transform* t = ctx.Create(name, parent)->transform();
    t->SetLocalPosition(local);
    return t;
  }
  explicit Biped(GameTestContext& ctx) {
    root = ctx.Create("character")->transform();
    Transform* hips = Bone(ctx, "Hips", root, {0, 1, 0});
    Transform* spine = Bone(ctx, "Spine", hips, {0, 0.2f, 0});
    Transform* chest = Bone(ctx, "Chest", spine, {0, 0.2f, 0});
    Transform* neck = Bone(ctx, "Neck", chest, {0, 0.2f, 0});
    Bone(ctx, "Head", neck, {0, 0.1f, 0});
    // Side is -1 for the left and 1 for the right, and mirrors the x offsets.
    for (int side = -1; side <= 1; side += 2) {
      bool left = side < 0;
      Transform* shoulder = Bone(ctx, left ? "LeftShoulder" : "RightShoulder", chest, {0.1f * side, 0.15f, 0});
      Transform* upper = Bone(ctx, left ? "LeftUpperArm" : "RightUpperArm", shoulder, {0.1f * side, 0, 0});
      // The elbow hangs 0.02 below the line from upper arm to hand, so the arm is not quite
      // straight. The right hand ends at (0.8, 1.55, 0).
      Transform* lower = Bone(ctx, left ? "LeftLowerArm" : "RightLowerArm", upper, {0.3f * side, -0.02f, 0});
      Bone(ctx, left ? "LeftHand" : "RightHand", lower, {0.3f * side, 0.02f, 0});
      Transform* thigh = Bone(ctx, left ? "LeftUpperLeg" : "RightUpperLeg", hips, {0.1f * side, 0, 0});
      // The knee stands 0.02 forward of the line from hip to foot, which gives the leg a slight
      // bend towards +z. The foot ends 0.9 below the hips, at height 0.1.
      Transform* calf = Bone(ctx, left ? "LeftLowerLeg" : "RightLowerLeg", thigh, {0, -0.45f, 0.02f});
      Bone(ctx, left ? "LeftFoot" : "RightFoot", calf, {0, -0.45f, -0.02f});
    }
  }
};

}  // namespace

TEST(FullBodyBipedIK, EffectorsLookAtAndArmMappingMoveTheMappedBones) {
  GameTestContext ctx;
  Biped biped(ctx);
  auto* ik = biped.root->gameObject()->AddComponent<FullBodyBipedIK>();
  Transform* hand = ik->bone(HumanBone::RightHand);
  Transform* foot = ik->bone(HumanBone::LeftFoot);
  // Both pointers are dereferenced below, so a bone the map did not find must end the test here.
  ASSERT_NE(hand, nullptr);
  ASSERT_NE(foot, nullptr);
  const Quaternion handRotation = hand->rotation();
  const Vector3 footRest = foot->position();

  Transform* handGoal = ctx.Create("bar")->transform();
  // About 0.51 from the right upper arm, within the arm's length of about 0.6, so full weight can
  // reach it.
  handGoal->SetPosition({0.4f, 1.3f, 0.4f});
  Transform* footGoal = ctx.Create("step")->transform();
  footGoal->SetPosition({-0.1f, 0.4f, 0.4f});
  ik->rightHandEffector().target = handGoal;
  ik->rightHandEffector().positionWeight = 1.0f;
  ik->rightArmMapping().maintainRotationWeight = 1.0f;
  ik->leftFootEffector().target = footGoal;
  ik->leftFootEffector().positionWeight = 0.5f;
  ctx.Frame();
  ExpectNear(hand->position(), handGoal->position());
  // Bending the arm would carry the hand's rotation along; the mapping weight of 1 holds it at
  // what it was before the solve.
  EXPECT_NEAR(Quaternion::Angle(hand->rotation(), handRotation), 0.0f, 0.1f);
  // The foot rests at (-0.1, 0.1, 0), so half weight puts it at (-0.1, 0.25, 0.2).
  ExpectNear(foot->position(), Vector3::Lerp(footRest, footGoal->position(), 0.5f));

  // The solver weight scales every effector.
  ik->SetSolverWeight(0.0f);
  // The effector's own weight is still 0.5, so only the solver weight can bring the foot back to
  // rest.
  ctx.Frame();
  ExpectNear(foot->position(), footRest);
  ik->SetSolverWeight(1.0f);

  // The body effector carries the hips; the look-at turns the head to face its target.
  Transform* hips = ik->bone(HumanBone::Hips);
  Transform* seat = ctx.Create("seat")->transform();
  seat->SetPosition({0, 0.6f, 0});
  ik->bodyEffector().target = seat;
  ik->bodyEffector().positionWeight = 0.5f;
  Transform* camera = ctx.Create("camera")->transform();
  camera->SetPosition({3, 1.7f, 3});
  ik->lookAt().target = camera;
  ik->lookAt().weight = 1.0f;
  ctx.Frame();
  // The hips rest at height 1 and the seat is at 0.6, so half weight gives 0.8.
  ExpectNear(hips->position(), {0, 0.8f, 0});
  Transform* head = ik->bone(HumanBone::Head);
  // Both sides are read after the body dropped, so the look-at has to aim from the head's lowered
  // position.
  EXPECT_NEAR(Vector3::Angle(head->forward(), camera->position() - head->position()), 0.0f, 0.1f);
  ExpectNear(hand->position(), handGoal->position());  // the arm is solved after the body moved
}
