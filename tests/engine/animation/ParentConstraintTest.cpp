/*
 * Checks how a constrained object takes its pose from weighted sources. Sources, offsets and
 * weights are set first, and the pose is read after a frame has applied them.
 */
#include <gtest/gtest.h>

#include "engine/animation/ParentConstraint.h"
#include "tests/support/ExpectNear.h"
#include "tests/support/GameTestContext.h"

using namespace engine;
using duz::test::ExpectNear;
using duz::test::GameTestContext;

TEST(ParentConstraint, FollowsItsSourcesWithOffsetsAndWeights) {
  GameTestContext ctx;
  Transform* carrier = ctx.Create("carrier")->transform();
  carrier->SetPositionAndRotation({5, 0, 0}, Quaternion::Euler(0, 90, 0));
  auto* sign = ctx.Create("warning")->AddComponent<ParentConstraint>();
  int s = sign->AddSource(carrier);
  // The carrier is yawed by 90 degrees, which turns its forward axis to +x. The offset (0, 2, 1)
  // becomes (1, 2, 0) in the world, and (5, 0, 0) plus that is (6, 2, 0).
  sign->SetTranslationOffset(s, {0, 2, 1});  // above and ahead, in the carrier's space
  ctx.Frame();
  ExpectNear(sign->transform()->position(), {6, 2, 0});
  EXPECT_NEAR(Quaternion::Angle(sign->transform()->rotation(), carrier->rotation()), 0.0f, 0.01f);
  carrier->SetPosition({5, 0, 10});
  ctx.Frame();
  ExpectNear(sign->transform()->position(), {6, 2, 10});

  // Halfway between the rest pose and the carried one.
  sign->SetWeight(0.5f);
  ctx.Frame();
  ExpectNear(sign->transform()->position(), {3, 1, 5});

  // Two sources mix by their weights; switched off it stays put.
  sign->SetWeight(1.0f);
  Transform* other = ctx.Create("other")->transform();
  int o = sign->AddSource(other, 3.0f);
  ctx.Frame();
  // Weights 1 and 3 are normalized by their sum, so the carrier counts for a quarter. The other
  // source stands at the origin without an offset and adds nothing.
  ExpectNear(sign->transform()->position(), Vector3(6, 2, 10) * 0.25f);
  sign->SetSource(o, {});
  sign->SetConstraintActive(false);
  // Both the emptied source and this move would change the result if the constraint were still
  // active.
  carrier->SetPosition({0, 0, 0});
  ctx.Frame();
  ExpectNear(sign->transform()->position(), Vector3(6, 2, 10) * 0.25f);
  // An index that was never handed out is reported in the log instead of throwing.
  sign->SetRotationOffset(7, {});
  EXPECT_TRUE(ctx.log().Has("no source 7", true));
}

TEST(ParentConstraint, ActivatingKeepsWhereTheObjectStandsRelativeToTheSource) {
  GameTestContext ctx;
  Transform* carrier = ctx.Create("carrier")->transform();
  auto* sign = ctx.Create("warning")->AddComponent<ParentConstraint>();
  sign->transform()->SetPositionAndRotation({1, 2, 3}, Quaternion::Euler(0, 30, 0));
  sign->SetConstraintActive(false);
  sign->AddSource(carrier);
  carrier->SetPositionAndRotation({1, 0, 0}, Quaternion::Euler(0, 90, 0));
  // Records the current offset: (0, 2, 3) in world axes and a yaw of 30 - 90 = -60 degrees. Once
  // the carrier has turned on to 180, the sign must face 180 - 60 = 120.
  sign->ActivateAndPreserveOffset();
  ctx.Frame();
  ExpectNear(sign->transform()->position(), {1, 2, 3});
  carrier->Rotate({0, 90, 0}, Space::World);
  ctx.Frame();
  ExpectNear(sign->transform()->position(), {4, 2, -0});  // (0, 2, 3) from the carrier, turned a quarter
  EXPECT_NEAR(sign->transform()->eulerAngles().y, 120.0f, 0.01f);
}
