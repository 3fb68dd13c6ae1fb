/*
 * Checks that progress reports are queued when made and handed to their handler on the main thread
 * while a frame is stepped. A Progress may be bound to an owner, and then a report is dropped if
 * the owner is destroyed before delivery, even when it was made while the owner lived.
 */
#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "engine/async/Progress.h"
#include "engine/core/GameObject.h"
#include "tests/support/GameTestContext.h"

using namespace engine;
using duz::test::GameTestContext;

TEST(Progress, ReportsFromAnotherThreadArriveInOrderOnTheFrame) {
  GameTestContext ctx;
  const auto mainThread = std::this_thread::get_id();
  std::vector<float> seen;
  bool onMain = true;
  Progress<float> progress([&](const float& p) {
    onMain = onMain && std::this_thread::get_id() == mainThread;
    seen.push_back(p);
  });
  // The worker captures a copy of the sink; reports made through it reach the same handler.
  std::thread worker([progress] {
    for (int i = 1; i <= 10; ++i) progress.Report(i / 10.0f);
  });
  // Joining first means that all ten reports are queued before the frame, and that a handler
  // called directly on the worker would already have filled the list.
  worker.join();
  EXPECT_TRUE(seen.empty());
  ctx.Frame();
  ASSERT_EQ(seen.size(), 10u);
  for (int i = 0; i < 10; ++i) EXPECT_FLOAT_EQ(seen[i], (i + 1) / 10.0f);
  EXPECT_TRUE(onMain);
  Progress<float>().Report(1.0f);  // a sink without a handler drops reports
  ctx.Frame();
  EXPECT_EQ(seen.size(), 10u);
}

namespace {
struct LoadingBar : Behaviour {
  std::vector<float>* shown = nullptr;
  void OnProgress(const float& p) { shown->push_back(p); }
};
}  // namespace

TEST(Progress, AReportIsDroppedOnceItsOwnerIsDestroyed) {
  GameTestContext ctx;
  std::vector<float> shown;
  auto* bar = ctx.Create("bar")->AddComponent<LoadingBar>();
  bar->shown = &shown;
  Progress<float> byMethod(bar, &LoadingBar::OnProgress);
  // The factor of 10 tells the two sinks apart: a report of 0.25 shows as 0.25 by method and 2.5
  // by handler.
  Progress<float> byHandler(bar, [bar](const float& p) { bar->OnProgress(p * 10.0f); });
  byMethod.Report(0.25f);
  byHandler.Report(0.25f);
  ctx.Frame();
  EXPECT_EQ(shown, (std::vector<float>{0.25f, 2.5f}));
  // Made while the bar is alive but still queued when it is destroyed.
  byMethod.Report(0.5f);
  byHandler.Report(0.5f);
  Object::Destroy(bar->gameObject());
  ctx.Frame();  // the bar is freed at the end of this frame, before the reports are handled
  // By now the bar's memory is gone, so these reports must be dropped without touching it.
  std::thread late([byMethod, byHandler] {
    byMethod.Report(0.75f);
    byHandler.Report(0.75f);
  });
  late.join();
  ctx.Frame();
  EXPECT_EQ(shown, (std::vector<float>{0.25f, 2.5f}));
}
