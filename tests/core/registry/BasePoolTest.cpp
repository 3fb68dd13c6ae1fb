/*
 * Spawns, despawns and spawns one pooled object again, and checks that hooks and events fire in a
 * fixed order each time.
 */
#include <gtest/gtest.h>

#include "core/registry/BasePool.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/pool/Pool.h"
#include "tests/support/GameTestContext.h"

namespace {

// A plain global because the pool creates the pieces and the test cannot hand them a recorder; it
// must be set before the first spawn.
duz::test::Recorder* recorder = nullptr;

class Piece : public RuzaduVaved::BasePool {
 protected:
  void OnSpawned() override { recorder->Add("OnSpawned"); }
  void OnDespawned() override { recorder->Add("OnDespawned"); }
};

TEST(BasePool, ThePoolCallsTheHooksAndEventsInOrderOnEveryReuse) {
  duz::test::GameTestContext ctx;
  recorder = &ctx.recorder();
  engine::Prefab prefab("Piece", [](engine::GameObject& root) {
    Piece* piece = root.AddComponent<Piece>();
    piece->OnSpawnEvent.Subscribe([] { recorder->Add("spawn event"); });
    piece->OnDespawnEvent.Subscribe([] { recorder->Add("despawn event"); });
  });

  engine::GameObject* first = engine::Pool::Spawn(prefab);
  engine::Pool::Despawn(first);
  engine::GameObject* again = engine::Pool::Spawn(prefab);
  EXPECT_EQ(again, first);
  // Spawning calls the hook before the event, despawning the event before the hook.
  EXPECT_EQ(ctx.recorder().Joined(", "), "OnSpawned, spawn event, despawn event, OnDespawned, OnSpawned, spawn event");
  recorder = nullptr;
}

}  // namespace
