/*
 * Checks a ragdoll that switches a jointed pair of bones between following their transforms and
 * being simulated. The fixture builds the bone hierarchy, bodies and joint first and has the
 * ragdoll collect them last. The tests then activate, deactivate or copy the character and step
 * the engine to see which bones move.
 */
#include <gtest/gtest.h>

#include "engine/physics/CharacterJoint.h"
#include "engine/physics/Ragdoll.h"
#include "tests/engine/physics/PhysicsFixture.h"

using namespace engine;
using duz::test::PhysicsTest;

namespace {

// A character of a hips bone with a leg bone below it, both bodies, jointed.
class RagdollTest : public PhysicsTest {
 protected:
  GameObject* character = ctx.Create("character");
  GameObject* hips = Box("hips", {0, 2, 0}, {0.4f, 0.4f, 0.4f});
  GameObject* leg = Box("leg", {0, 1.3f, 0}, {0.2f, 1.0f, 0.2f});
  Ragdoll* ragdoll = nullptr;

  // The order matters: the joint looks up the hips' body, so that body must exist by then, and
  // CollectBones runs once both bodies are in place.
  RagdollTest() {
    hips->transform()->SetParent(character->transform());
    leg->transform()->SetParent(hips->transform());
    Body(hips);
    Rigidbody* legBody = Body(leg);
    (void)legBody;
    auto* knee = leg->AddComponent<CharacterJoint>();
    knee->SetConnectedBody(hips->GetComponent<Rigidbody>());
    // The anchor is in the leg's space: 1.3 + 0.5 = 1.8, which is also the underside of the hips
    // at 2 - 0.2.
    knee->SetAnchor({0, 0.5f, 0});
    ragdoll = character->AddComponent<Ragdoll>();
    ragdoll->CollectBones();
  }
};

TEST_F(RagdollTest, BonesStayKinematicUntilSwitched) {
  ASSERT_EQ(ragdoll->bones().size(), 2u);
  // Body made both bones dynamic, so the kinematic state seen here comes from the ragdoll.
  for (auto& bone : ragdoll->bones()) EXPECT_TRUE(bone->isKinematic());
  // Kinematic bones follow their transforms (the animation).
  character->transform()->SetPosition({1, 0, 0});
  Steps(20);
  EXPECT_EQ(hips->transform()->position(), Vector3(1, 2, 0));
  EXPECT_EQ(leg->transform()->position(), Vector3(1, 1.3f, 0));
}

TEST_F(RagdollTest, SwitchedToDynamicItFallsAndBack) {
  Box("ground", {0, -0.5f, 0}, {20, 1, 20});
  ragdoll->Activate({2, 0, 0}, ForceMode::VelocityChange);
  EXPECT_TRUE(ragdoll->isRagdollActive());
  for (auto& bone : ragdoll->bones()) EXPECT_FALSE(bone->isKinematic());
  // In 0.3 s a push of 2 units per second carries the hips about 0.6 along x, and they fall about
  // 0.44, to near 1.56.
  Steps(15);
  EXPECT_LT(hips->transform()->position().y, 1.7f);
  EXPECT_GT(hips->transform()->position().x, 0.3f);
  // The leg's top starts 0.2 below the hips' centre, so the limit leaves the joint 0.05 of give.
  EXPECT_LT(Vector3::Distance(leg->transform()->TransformPoint({0, 0.5f, 0}), hips->transform()->position()), 0.25f)
      << "the joint keeps the leg on the hips";
  Steps(60);
  EXPECT_LT(leg->transform()->position().y, 0.7f) << "down on the ground";
  ragdoll->Deactivate();
  // Taken after Deactivate, so any later movement would show that the bones are still simulated.
  Vector3 lying = hips->transform()->position();
  Steps(20);
  EXPECT_EQ(hips->transform()->position(), lying);
}

TEST_F(RagdollTest, CopiedCharacterGetsItsOwnBones) {
  GameObject* copy = Object::Instantiate(character);
  Ragdoll* copied = copy->GetComponent<Ragdoll>();
  ASSERT_EQ(copied->bones().size(), 2u);
  EXPECT_TRUE(copied->bones()[0]->transform()->IsChildOf(copy->transform()));
  // Only the copy is activated. Had it shared bones with its source, the hips checked below would
  // fall too.
  copied->Activate();
  Steps(10);
  EXPECT_EQ(hips->transform()->position(), Vector3(0, 2, 0)) << "the original stays kinematic";
  EXPECT_LT(copied->bones()[0]->transform()->position().y, 2.0f);
}

}  // namespace
