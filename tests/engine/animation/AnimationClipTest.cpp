#include <gtest/gtest.h>

#include <memory>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "tests/support/ExpectNear.h"
#include "tests/support/GameTestContext.h"

using namespace engine;
using duz::test::ExpectNear;
using duz::test::GameTestContext;

namespace {

// Two parameters of one rotation compared as rotations (either sign of the quaternion).
void ExpectSameRotation(Quaternion a, Quaternion b) { EXPECT_GT(std::abs(Quaternion::Dot(a, b)), 0.9999f) << "rotations differ"; }

}  // namespace

TEST(AnimationClip, KeysAreMetExactlyAndLoopsWrapWhileOthersHold) {
  AnimationClip loop("Swing", 1.0f, true);
  loop.Key(HumanBone::Spine, 0.0f, {0, 0, 0}).Key(HumanBone::Spine, 0.5f, {0, 60, 0});
  AnimationClip once("Nod", 1.0f, false);
  once.Key(HumanBone::Head, 0.25f, {10, 0, 0}).Key(HumanBone::Head, 0.75f, {40, 0, 0});
  struct Case {
    const AnimationClip* clip;
    HumanBone bone;
    float seconds;
    Vector3 value;
  };
  const Case cases[] = {
      {&loop, HumanBone::Spine, 0.5f, {0, 60, 0}},  {&loop, HumanBone::Spine, 1.0f, {0, 0, 0}},
      {&loop, HumanBone::Spine, 1.5f, {0, 60, 0}},  {&loop, HumanBone::Spine, -0.5f, {0, 60, 0}},
      {&loop, HumanBone::Spine, 0.25f, {0, 30, 0}},  // the wrapped curve is symmetric about its keys
      {&once, HumanBone::Head, 0.0f, {10, 0, 0}},   {&once, HumanBone::Head, 0.75f, {40, 0, 0}},
      {&once, HumanBone::Head, 3.0f, {40, 0, 0}},   {&once, HumanBone::Head, 0.5f, {25, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.clip->name() + " at " + std::to_string(c.seconds));
    ExpectNear(c.clip->Evaluate(c.bone, c.seconds), c.value);
  }
  // Between keys the curve is smooth: a quarter of the way from 10 to 40 is not on the line.
  float quarter = once.Evaluate(HumanBone::Head, 0.375f).x;
  EXPECT_GT(quarter, 10.0f);
  EXPECT_LT(quarter, 25.0f);
  HumanPose pose = once.Sample(0.75f);
  EXPECT_TRUE(pose.Has(HumanBone::Head));
  EXPECT_FALSE(pose.Has(HumanBone::Spine));
  EXPECT_FALSE(pose.hasHipsOffset);
}

TEST(AnimationClip, AnimatorStatesPoseTheBonesFromTheirRestAndBlendInTransitions) {
  GameTestContext ctx;
  GameObject* model = ctx.Create("model");
  GameObject* hips = ctx.Create("Hips", model->transform());
  hips->transform()->SetLocalPosition({0, 1, 0});
  GameObject* spine = ctx.Create("Spine", hips->transform());
  GameObject* leg = ctx.Create("LeftUpperLeg", hips->transform());
  const Quaternion legRest = Quaternion::Euler(0, 0, 10);
  leg->transform()->SetLocalRotation(legRest);

  auto turn = std::make_shared<AnimationClip>("Turn", 1.0f, true);
  turn->Key(HumanBone::Spine, 0.0f, {0, 0, 0}).Key(HumanBone::Spine, 0.5f, {0, 80, 0});
  turn->Key(HumanBone::LeftUpperLeg, 0.0f, {-30, 0, 0});
  turn->HipsKey(0.0f, {0, -0.25f, 0});
  turn->Event(0.5f, "Halfway");
  auto still = std::make_shared<AnimationClip>("Still", 2.0f, false);
  still->Key(HumanBone::Spine, 0.0f, {0, 0, 0});

  AnimatorController controller("Poser");
  auto& base = controller.AddLayer("Base Layer");
  AnimatorState& turning = base.AddState("Turn", turn);
  EXPECT_FLOAT_EQ(turning.length, 1.0f);
  EXPECT_TRUE(turning.loop);
  ASSERT_EQ(turning.events.size(), 1u);
  base.AddState("Still", still);
  auto* animator = model->AddComponent<Animator>();
  animator->SetRuntimeAnimatorController(&controller);

  animator->Advance(0.5f);
  ExpectSameRotation(spine->transform()->localRotation(), Quaternion::Euler(0, 80, 0));
  ExpectSameRotation(leg->transform()->localRotation(), legRest * Quaternion::Euler(-30, 0, 0));
  ExpectNear(hips->transform()->localPosition(), {0, 0.75f, 0});

  // Halfway through a one-second cross-fade the spine is halfway to the still pose, and the
  // leg, which only the turn holds, halfway back to its rest.
  animator->Play("Turn", 0, 0.5f);
  animator->Advance(0.0f);
  animator->CrossFadeInFixedTime("Still", 1.0f);
  animator->SetSpeed(0.0f);  // the turn stays at its half while the fade runs
  animator->Advance(0.0f);
  animator->SetSpeed(1.0f);
  ExpectSameRotation(spine->transform()->localRotation(), Quaternion::Euler(0, 80, 0));
  animator->Advance(0.5f);
  EXPECT_TRUE(animator->IsInTransition(0));
  // The turn has run on to its end (0 degrees) meanwhile: the blend of 0 and 0 by half.
  ExpectSameRotation(spine->transform()->localRotation(), Quaternion::identity());
  ExpectSameRotation(leg->transform()->localRotation(), legRest * Quaternion::Euler(-15, 0, 0));
  animator->Advance(0.6f);
  EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Still"));
  ExpectSameRotation(leg->transform()->localRotation(), legRest);
  ExpectNear(hips->transform()->localPosition(), {0, 1, 0});
}
