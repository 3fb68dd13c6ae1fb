/*
 * Checks how an upgrade item comes in and goes away: by scale, by dropping, by staying hidden, or
 * by switching its object on and off. Item builds an object in its resting pose and initialises a
 * tweener on it; a test then calls Appear or Disappear and runs frames, because the tweens advance
 * only with the context's time. The last part covers a handler that has no tweener at all.
 */
#include <gtest/gtest.h>

#include "character/upgrades/UpgradeableObjectHandler.h"
#include "character/upgrades/UpgradeableObjectTweenerDrop.h"
#include "character/upgrades/UpgradeableObjectTweenerHidden.h"
#include "character/upgrades/UpgradeableObjectTweenerInstant.h"
#include "character/upgrades/UpgradeableObjectTweenerScale.h"
#include "engine/core/GameObject.h"
#include "tests/support/GameTestContext.h"

namespace duz::test {
namespace {

using RuzaduVaved::UpgradeableObjectTweenerHidden;
using RuzaduVaved::UpgradeableObjectTweenerInstant;
using RuzaduVaved::UpgradeableObjectTweenerScale;
using RuzaduVaved::UpgradeSystem::UpgradeableObjectHandler;
using RuzaduVaved::UpgradeSystem::UpgradeableObjectTweenerDrop;
using engine::Vector3;

class UpgradeableObjectTweenerTest : public ::testing::Test {
 protected:
  template <class T>
  T* Item(Vector3 scale = {2, 2, 2}, Vector3 position = {1, 3, 0}) {
    engine::GameObject* go = ctx.Create("item");
    // The pose is set before the tweener is added and initialised, since this scale and position
    // are what Appear must later restore.
    go->transform()->SetLocalScale(scale);
    go->transform()->SetPosition(position);
    auto* tweener = go->AddComponent<T>();
    tweener->Init();
    return tweener;
  }
  // Interpolated positions carry rounding error, so they are compared by distance and not for
  // equality.
  bool Near(Vector3 a, Vector3 b) { return (a - b).magnitude() < 1e-4f; }

  GameTestContext ctx;
};

TEST_F(UpgradeableObjectTweenerTest, ScaleGrowsToTheRememberedScaleAndShrinksToNothing) {
  auto* scale = Item<UpgradeableObjectTweenerScale>();
  EXPECT_EQ(scale->transform()->localScale(), Vector3::zero());
  scale->Appear(0);
  // Even a tween of zero length gets a frame to run before its result is read.
  ctx.Frame();
  EXPECT_EQ(scale->transform()->localScale(), Vector3(2, 2, 2));
  scale->Disappear(0);
  ctx.Frame();
  EXPECT_EQ(scale->transform()->localScale(), Vector3::zero());
  scale->Appear(0.5f);
  ctx.Seconds(0.1f);
  // At 0.1 of 0.5 seconds the growing tween is still under way. Were it left running, two tweens
  // would write the same scale and the item might not end at zero.
  scale->Disappear(0.5f);
  ctx.Seconds(0.6f);
  EXPECT_EQ(scale->transform()->localScale(), Vector3::zero()) << "the new tween replaced the running one";
}

TEST_F(UpgradeableObjectTweenerTest, DropFallsIntoPlaceFromAboveAndThroughItAway) {
  auto* drop = Item<UpgradeableObjectTweenerDrop>();
  // Init lifts the item a quarter unit above its rest (3 to 3.25) and leaves its scale alone;
  // Disappear ends as far below, at 2.75, and only then is the scale zero.
  EXPECT_TRUE(Near(drop->transform()->position(), {1, 3.25f, 0}));
  EXPECT_EQ(drop->transform()->localScale(), Vector3(2, 2, 2));
  drop->Appear(0.2f);
  ctx.Seconds(0.3f);
  EXPECT_TRUE(Near(drop->transform()->position(), {1, 3, 0}));
  drop->Disappear(0.2f);
  ctx.Seconds(0.3f);
  EXPECT_TRUE(Near(drop->transform()->position(), {1, 2.75f, 0}));
  EXPECT_EQ(drop->transform()->localScale(), Vector3::zero());
  drop->Appear(0.2f);
  // Checked after two frames and not at the end, because the item must be visible while it falls.
  ctx.Frames(2);
  EXPECT_EQ(drop->transform()->localScale(), Vector3(2, 2, 2)) << "the scale comes back as the drop starts";

  ctx.Seconds(0.3f);
  // Both calls come without a frame between them, so the first tween is killed before it can set
  // the scale to zero. If that step still ran, the item would stand in place but be invisible.
  drop->Disappear(0.2f);
  drop->Appear(0.2f);
  ctx.Seconds(0.3f);
  EXPECT_EQ(drop->transform()->localScale(), Vector3(2, 2, 2)) << "the killed disappear never shrinks it";
  EXPECT_TRUE(Near(drop->transform()->position(), {1, 3, 0}));
}

TEST_F(UpgradeableObjectTweenerTest, HiddenAndInstantKindsChangeAtOnceAndCompleteAtTheNextUpdate) {
  auto* hidden = Item<UpgradeableObjectTweenerHidden>();
  EXPECT_EQ(hidden->transform()->localScale(), Vector3::zero());
  engine::Tween appear = hidden->Appear(0.2f);
  EXPECT_EQ(hidden->transform()->localScale(), Vector3::zero());
  // The tween is still active when the call returns, which gives a caller the chance to attach a
  // completion callback, as the bare handler's part below does.
  EXPECT_TRUE(appear.IsActive());
  ctx.Frame();
  EXPECT_FALSE(appear.IsActive()) << "an empty sequence completes at its first update";

  auto* instant = Item<UpgradeableObjectTweenerInstant>();
  EXPECT_FALSE(instant->gameObject()->activeSelf());
  instant->Appear(0.2f);
  EXPECT_TRUE(instant->gameObject()->activeSelf());
  instant->Disappear(0.2f);
  EXPECT_FALSE(instant->gameObject()->activeSelf());

  auto* bare = ctx.Create("bare item")->AddComponent<UpgradeableObjectHandler>();
  // There is no tweener to initialise, yet Appear must still return a tween that completes;
  // otherwise code waiting in OnComplete would never go on.
  bare->Init(nullptr);
  engine::Tween none = bare->Appear(0.2f);
  bool completed = false;
  none.OnComplete([&] { completed = true; });
  ctx.Frame();
  EXPECT_TRUE(completed) << "a template without a tweener comes in at once";
}

}  // namespace
}  // namespace duz::test
