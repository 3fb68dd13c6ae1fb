/*
 * Launches flows of pieces across a canvas and checks how an amount is split among them, how their
 * starts are spread, and in which order landings and the completion are reported. A launch hands
 * out pooled pieces under the canvas; the tests read them back sorted by delay, run frames until
 * they have landed, and compare the recorder's joined log with an expected string. Pool, random
 * generator and screen are reached through static calls, so the fixture sets them up before a
 * launch and empties the pool when it goes. Launches that get no piece are covered too, because
 * there the completion cannot come from a landing.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/platform/HapticPatterns.h"
#include "engine/pool/Pool.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiBuilder.h"
#include "tests/support/GameTestContext.h"
#include "ui/rewards/ZorvikFlowHandler.h"
#include "ui/rewards/ZorvikFlowPiece.h"

using namespace RuzaduVaved::ZorvikFlow;
using engine::Vector2;

namespace {

// A 540 x 960 overlay canvas with a flow handler on a child, and a piece template.
class FlowTest {
 public:
  // The screen size is set before the canvas is created and laid out, since the expected
  // coordinates are fractions of 540 x 960. The members below are already built when this body
  // runs, so the piece template can be handed over here.
  FlowTest() {
    engine::Screen::SetSize(540, 960);
    // A fixed seed keeps whatever a launch draws at random the same from run to run.
    engine::Random::InitState(7);
    canvas = engine::UiBuilder::CreateCanvas("Canvas");
    engine::Canvas::ForceUpdateCanvases();
    handler =
        engine::UiBuilder::CreateRect("flow", canvas->transform())->gameObject()->AddComponent<ZorvikFlowHandler>();
    handler->SetZorvikPiece(piece);
    handler->OnZorvikReach.Subscribe([this](double v) { ctx.recorder().Add("reach " + Number(v)); });
  }
  // The pool is static and would carry pieces over into the next fixture. This body runs before
  // the members are destroyed, so the template and the context still exist while the pool is
  // emptied.
  ~FlowTest() { engine::Pool::Clear(); }

  // The cast cuts off a fraction, so 13.0 is logged as "13", and 2.5 would be logged as "2".
  static std::string Number(double v) { return std::to_string(static_cast<long long>(v)); }
  std::function<void()> Completion() {
    return [this] { ctx.recorder().Add("complete"); };
  }
  // The pieces handed out, in launch order.
  std::vector<ZorvikFlowPiece*> Pieces() const {
    std::vector<ZorvikFlowPiece*> out = canvas->GetComponentsInChildren<ZorvikFlowPiece>();
    // Delay stands in for launch order, whatever order the child search returns. The order of
    // pieces with equal delays is not defined by this sort.
    std::sort(out.begin(), out.end(),
              [](auto* a, auto* b) { return a->distortedMovementSettings.Delay < b->distortedMovementSettings.Delay; });
    return out;
  }
  // Flies until every piece is back in the pool (at most 10 s).
  void FlyAll() {
    // The frame limit turns a piece that stays out of the pool into a failed check later on
    // instead of an endless loop.
    for (int i = 0; i < 600 && engine::Pool::SpawnedCount(piece) > 0; ++i) ctx.Frame();
  }

  // Declared first, so it is destroyed last: the callbacks handed to the handler write to its
  // recorder.
  duz::test::GameTestContext ctx;
  engine::Prefab piece{
      "Zorvik Piece", [](engine::GameObject& root) {
        engine::UiBuilder::CreatePanel("icon", root.transform(), engine::Color(1, 0.8f, 0, 1), {40, 40});
        root.AddComponent<ZorvikFlowPiece>();
      }};
  engine::Canvas* canvas = nullptr;
  ZorvikFlowHandler* handler = nullptr;
};

// One launch and what it must give: the value of each piece in launch order, and the seconds
// between two starts.
struct SplitCase {
  double total;
  double valuePerPiece;  // NaN: the count-driven form, with `maxOrCount` pieces
  unsigned maxOrCount;
  std::vector<double> values;
  float stagger;
};

TEST(ZorvikFlowHandler, SplitsTheAmountAndStaggersTheStarts) {
  // 25 / 10 gives 2.5, cut to 2 pieces, and the odd unit goes to the first: 13 and 12. 1000 / 10
  // would be 100 pieces, capped at 50 worth 20 each. The gap between starts is half a second
  // shared by the count: 0.5 / 2 = 0.25, 0.5 / 50 = 0.01.
  const SplitCase cases[] = {
      {25, 10, 50, {13, 12}, 0.25f}, {1000, 10, 50, std::vector<double>(50, 20), 0.01f},
      {0, 10, 50, {0}, 0.0f},        {15, 10, 50, {15}, 0.0f},  // 1.5 pieces make one
      {40, 0, 50, {40}, 0.0f},                                  // no value per piece: one piece
      {40, -5, 50, {40}, 0.0f},      {7, NAN, 3, {3, 2, 2}, 0.5f / 3},
  };
  for (const SplitCase& c : cases) {
    SCOPED_TRACE(std::to_string(c.total) + " / " + std::to_string(c.valuePerPiece));
    FlowTest t;
    // NaN is unequal to itself, so the marker can't be found with a plain comparison.
    if (std::isnan(c.valuePerPiece)) {
      t.handler->SpawnZorvikFlowDistorted(c.total, c.maxOrCount, {0, -300}, {0, 400});
    } else {
      t.handler->SpawnZorvikFlowDistorted(c.total, c.valuePerPiece, c.maxOrCount, {0, -300}, {0, 400});
    }
    auto pieces = t.Pieces();
    // Fatal on a mismatch, because the loop below uses the piece index to read the expected
    // values.
    ASSERT_EQ(pieces.size(), c.values.size());
    for (std::size_t k = 0; k < pieces.size(); ++k) {
      EXPECT_DOUBLE_EQ(pieces[k]->zorvikValue, c.values[k]);
      EXPECT_NEAR(pieces[k]->distortedMovementSettings.Delay, c.stagger * static_cast<float>(k), 1e-5f);
      EXPECT_FLOAT_EQ(pieces[k]->distortedMovementSettings.Speed, 1500.0f);
      EXPECT_FLOAT_EQ(pieces[k]->distortedMovementSettings.DistortionMagnitude, 0.5f);
      // The direction differs from piece to piece, so its length is held to a bound instead of an
      // exact value.
      EXPECT_LE(pieces[k]->distortedMovementSettings.DistortionDirection.magnitude(), 1.0f);
    }
  }
}

TEST(ZorvikFlowHandler, PiecesLandOnTheTargetAndTheLastRunsTheCompletionBeforeItsReport) {
  FlowTest t;
  t.handler->SpawnZorvikFlowDistorted(25, 10, 50, {-200, -300}, {150, 420}, t.Completion());
  auto pieces = t.Pieces();
  ASSERT_EQ(pieces.size(), 2u);
  // Five frames are about 0.08 s, well inside the second piece's delay of 0.25 s.
  t.ctx.Frames(5);
  // Waiting for its start, the second piece is not to be seen.
  EXPECT_FLOAT_EQ(pieces[1]->transform()->localScale().x, 0.0f);
  EXPECT_GT(pieces[0]->transform()->localScale().x, 1.9f);

  // Ends once a second call is recorded, which is the completion. The first piece has landed by
  // then, so its position can be held against the target.
  for (int i = 0; i < 300 && t.ctx.recorder().calls().size() < 2; ++i) t.ctx.Frame();
  engine::Vector3 landed = pieces[0]->transform()->localPosition();
  EXPECT_LE(Vector2::Distance({landed.x, landed.y}, {150, 420}), ZorvikFlowPiece::kLandingDistance);
  // The straight way is about 800 units, some 0.53 s at a speed of 1500; the rest of the bound
  // leaves room for the delay, the pop and the curve.
  EXPECT_LT(engine::Time::time(), 2.0f);
  t.FlyAll();
  EXPECT_EQ(t.ctx.recorder().Joined(", "), "reach 13, complete, reach 12");
  EXPECT_EQ(engine::Pool::SpawnedCount(t.piece), 0);
  EXPECT_EQ(engine::Pool::KeptCount(t.piece), 2);
  // A pop and a landing each.
  auto soft = std::count_if(engine::HapticPatterns::Recorded().begin(), engine::HapticPatterns::Recorded().end(),
                            [](const auto& r) { return r.preset == engine::HapticPatterns::PresetType::SoftImpact; });
  EXPECT_EQ(soft, 4);
}

TEST(ZorvikFlowHandler, AShortPoolStillCompletesAndTheLastFlyingPieceCarriesTheRest) {
  FlowTest t;
  // Two pieces and no growth: a launch that wants four gets half of them.
  engine::Pool::Preload(t.piece, 2);
  engine::Pool::SetCanGrow(t.piece, false);
  t.handler->SpawnZorvikFlowDistorted(8, 4u, {0, 0}, {0, 300}, t.Completion());
  auto pieces = t.Pieces();
  ASSERT_EQ(pieces.size(), 2u);
  EXPECT_DOUBLE_EQ(pieces[0]->zorvikValue, 2);
  // 8 over four pieces is 2 each. The last one to fly adds the 4 of the two missing pieces to its
  // own 2, so the reported values still sum to 8.
  EXPECT_DOUBLE_EQ(pieces[1]->zorvikValue, 6);
  // Starts spread as if all four flew, advancing only for the ones that do.
  EXPECT_FLOAT_EQ(pieces[1]->distortedMovementSettings.Delay, 0.125f);
  t.FlyAll();
  EXPECT_EQ(t.ctx.recorder().Joined(", "), "reach 2, complete, reach 6");

  // An empty pool: nothing flies and the launch completes at once.
  t.ctx.recorder().Clear();
  engine::Pool::SetMaxSize(t.piece, 0);
  engine::Pool::Clear();
  engine::Pool::SetCanGrow(t.piece, false);
  t.handler->SpawnZorvikFlowDistorted(8, 4u, {0, 0}, {0, 300}, t.Completion());
  // No frame runs between the launch and this check, so the completion has to come from within the
  // call.
  EXPECT_EQ(t.ctx.recorder().Joined(", "), "complete");
}

// Both launch forms are tried. A maximum of zero differs from an empty pool, where the completion
// does run.
TEST(ZorvikFlowHandler, AMaximumOfZeroFliesNothingAndNeverCompletes) {
  FlowTest t;
  t.handler->SpawnZorvikFlowDistorted(100, 10, 0, {0, 0}, {0, 300}, t.Completion());
  t.handler->SpawnZorvikFlowDistorted(100, 0u, {0, 0}, {0, 300}, t.Completion());
  // About two seconds, four times the half second over which starts are spread, so a late piece or
  // completion would show up.
  t.ctx.Frames(120);
  EXPECT_TRUE(t.Pieces().empty());
  EXPECT_TRUE(t.ctx.recorder().calls().empty());
}

TEST(ZorvikFlowHandler, TransformsAreTakenIntoTheRootCanvasSpace) {
  FlowTest t;
  engine::RectTransform* corner = engine::UiBuilder::CreateRect("corner", t.canvas->transform(), {10, 10});
  // Anchored to the top right corner, half the canvas away from the centre: 540 / 2 = 270 and 960
  // / 2 = 480. The origin of the root canvas space is therefore its centre.
  corner->SetAnchors({1, 1}, {1, 1});
  corner->SetAnchoredPosition({0, 0});
  engine::RectTransform* middle = engine::UiBuilder::CreateRect("middle", t.canvas->transform(), {10, 10});
  Vector2 c = t.handler->TransformToScreenPosition(corner);
  EXPECT_NEAR(c.x, 270.0f, 0.01f);
  EXPECT_NEAR(c.y, 480.0f, 0.01f);
  Vector2 m = t.handler->TransformToScreenPosition(middle);
  EXPECT_NEAR(m.x, 0.0f, 0.01f);
  EXPECT_NEAR(m.y, 0.0f, 0.01f);
  // Rates are fractions of the full canvas size, measured from the centre: 0.5 x 540 = 270 and
  // -0.25 x 960 = -240.
  EXPECT_EQ(t.handler->RateToPosition(0.5f, -0.25f), Vector2(270, -240));
}

}  // namespace
