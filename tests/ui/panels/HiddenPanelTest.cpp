/*
 * Checks that a HiddenPanel starts a wait after each completed appearance and hides itself when
 * that wait is over, and that the wait dies with the panel. Time moves in steps of 1/64 s, which
 * lets the moments be compared exactly.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "tests/ui/panels/PanelTestSupport.h"
#include "ui/panels/HiddenPanel.h"

using namespace RuzaduVaved::PanelSystem;
using duz::test::PanelTest;

namespace {

TEST(HiddenPanel, EveryCompletedAppearanceHidesItTenSecondsLater) {
  PanelTest t;
  auto* panel = t.MakePanel<HiddenPanel>("hidden");
  std::vector<float> disappearances;
  panel->OnPreDisappear().Subscribe([&] { disappearances.push_back(engine::Time::time()); });

  panel->Appear();
  t.Steps(2);
  ASSERT_TRUE(panel->IsVisible());
  const float shown = engine::Time::time();
  t.Steps(4 * 64);
  panel->Appear();  // 4 s later
  t.Steps(2);
  t.Steps(6 * 64);
  ASSERT_EQ(disappearances.size(), 1u);
  EXPECT_FLOAT_EQ(disappearances[0], shown + 10.0f);
  t.Steps(4 * 64 + 2);
  ASSERT_EQ(disappearances.size(), 2u);
  // The second appearance began 256 steps after the first had completed and took 2 more, so its
  // own 10 s end at 14 s plus 2 steps. It neither cancels nor moves the first wait.
  EXPECT_FLOAT_EQ(disappearances[1], shown + 14.0f + 2 * PanelTest::kStep);
  t.Steps(2);
  EXPECT_FALSE(panel->IsVisible());
}

// A wait that outlived the panel would call into freed memory (the sanitizer build sees it).
TEST(HiddenPanel, ThePendingWaitEndsWithThePanel) {
  PanelTest t;
  auto* panel = t.MakePanel<HiddenPanel>("hidden");
  panel->Appear();
  t.Steps(2);
  engine::Object::Destroy(panel->gameObject());
  // 11 s, longer than the 10 s wait.
  t.Steps(11 * 64);
  EXPECT_FALSE(t.ctx.log().Has("unhandled task error", true));
}

}  // namespace
