/*
 * Drives single pieces, without a handler, through their two ways of moving. A piece is spawned
 * from the pool, given its target, value and settings by Init, and then started by a separate
 * movement call; the tests step time and read its position, scale and settings at chosen moments.
 * The pool is static, so it is cleared after each run.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/pool/Pool.h"
#include "engine/ui/UiBuilder.h"
#include "tests/support/GameTestContext.h"
#include "ui/rewards/ZorvikFlowPiece.h"

using namespace RuzaduVaved::ZorvikFlow;
using engine::Vector2;

namespace {

engine::Prefab PieceTemplate() {
  return engine::Prefab("Piece", [](engine::GameObject& root) { root.AddComponent<ZorvikFlowPiece>(); });
}

TEST(ZorvikFlowPiece, TheCurveFadesOutOverItsTimeUnlessThatIsTooShort) {
  for (float fade : {0.5f, 0.1f}) {
    SCOPED_TRACE(fade);
    duz::test::GameTestContext ctx;
    engine::Prefab prefab = PieceTemplate();
    auto* piece = engine::Pool::Spawn(prefab)->GetComponent<ZorvikFlowPiece>();
    DistortedMovementSettings s;
    s.DistortionMagnitude = 0.8f;
    s.DistortionFadeTime = fade;
    s.DistortionDirection = {0, 1};
    s.Speed = 10.0f;  // slow, so that it is still flying
    piece->Init({1000, 0}, 5, s);
    piece->DistortedMovement();
    ctx.Seconds(0.25f);
    // The piece writes the fading strength back into its own settings, so it can be read there in
    // mid-flight.
    float mid = piece->distortedMovementSettings.DistortionMagnitude;
    ctx.Seconds(0.3f);
    // Half of a 0.5 s fade takes 0.8 down to 0.4, and at 0.55 s nothing is left. With a fade time
    // of 0.1 s the strength stays at 0.8.
    if (fade > 0.1f) {
      EXPECT_NEAR(mid, 0.4f, 0.05f);
      EXPECT_FLOAT_EQ(piece->distortedMovementSettings.DistortionMagnitude, 0.0f);
    } else {
      EXPECT_FLOAT_EQ(mid, 0.8f);
      EXPECT_FLOAT_EQ(piece->distortedMovementSettings.DistortionMagnitude, 0.8f);
    }
    // Curving up while it heads right.
    EXPECT_GT(piece->transform()->localPosition().y, 0.0f);
    engine::Pool::Clear();
  }
}

TEST(ZorvikFlowPiece, TheTwoStepMovementSpreadsThenMovesAndReturnsToThePool) {
  duz::test::GameTestContext ctx;
  engine::Random::InitState(3);
  engine::Prefab prefab = PieceTemplate();
  auto* piece = engine::Pool::Spawn(prefab)->GetComponent<ZorvikFlowPiece>();
  std::vector<double> reached;
  piece->OnZorvikReach = [&](double v) { reached.push_back(v); };
  TwoStepMovementSettings s;
  s.SpreadDirection = {1, 0};
  s.SpreadTime = 0.5f;
  s.MoveTime = 0.5f;
  s.Delay = 0.25f;
  piece->Init({0, 500}, 9, s);
  piece->TwoStepMovement();
  EXPECT_FLOAT_EQ(piece->transform()->localScale().x, 0.0f);
  // Delay 0.25 s plus spread 0.5 s: the moment the first step ends and the move begins.
  ctx.Seconds(0.75f);
  float spread = piece->transform()->localPosition().x;
  // The spread distance varies between 25 and 100 units, so a range is checked, not a number.
  EXPECT_GE(spread, 25.0f);
  EXPECT_LE(spread, 100.0f);
  EXPECT_FLOAT_EQ(piece->transform()->localScale().x, 1.0f);
  ctx.Seconds(0.55f);
  EXPECT_EQ(reached, std::vector<double>{9});
  EXPECT_EQ(piece->transform()->localPosition().y, 500.0f);
  ctx.Seconds(0.3f);
  EXPECT_FALSE(engine::Pool::IsSpawned(piece->gameObject()));
  EXPECT_FLOAT_EQ(piece->transform()->localScale().x, 1.0f);
  // The callback is dropped on return; otherwise a reused piece would still report to its former
  // listener, here a local vector.
  EXPECT_FALSE(piece->OnZorvikReach);
  engine::Pool::Clear();
}

}  // namespace
