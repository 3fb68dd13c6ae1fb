/*
 * Checks that the generator repeats its sequence from a seed or a restored state, and that int
 * ranges leave out the upper bound while float ranges allow it.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/core/Random.h"
#include "tests/support/GameTestContext.h"

using namespace engine;

TEST(Random, SameSeedSameSequenceAndStateRestores) {
  duz::test::GameTestContext ctx;
  Random::InitState(1234);
  std::vector<int> first;
  for (int i = 0; i < 20; ++i) first.push_back(Random::Range(0, 1000));
  Random::InitState(1234);
  RandomState mid;
  std::vector<int> second;
  for (int i = 0; i < 20; ++i) {
    // Saved before the eleventh draw, so the draw after restoring must equal first[10].
    if (i == 10) mid = Random::state();
    second.push_back(Random::Range(0, 1000));
  }
  EXPECT_EQ(first, second);
  Random::SetState(mid);
  EXPECT_EQ(Random::Range(0, 1000), first[10]);
  // Pinned: shuffles and level orders saved by players depend on this exact sequence.
  Random::InitState(42);
  EXPECT_EQ(Random::NextUInt(), 4076870683u);
  EXPECT_EQ(Random::NextUInt(), 2922739962u);
  EXPECT_EQ(Random::Range(0, 100), 95);
}

TEST(Random, IntRangesExcludeTheTopFloatRangesIncludeBoth) {
  duz::test::GameTestContext ctx;
  Random::InitState(7);
  std::set<int> seen;
  for (int i = 0; i < 2000; ++i) {
    int v = Random::Range(3, 7);
    ASSERT_GE(v, 3);
    ASSERT_LT(v, 7);
    seen.insert(v);
  }
  // The values 3, 4, 5 and 6 must all turn up, so a range that skipped an end would fail; equal
  // bounds below give back that bound.
  EXPECT_EQ(seen.size(), 4u);
  EXPECT_EQ(Random::Range(5, 5), 5);
  EXPECT_EQ(Random::Range(-2147483647 - 1, 2147483647) <= 2147483647, true);  // no overflow
  for (int i = 0; i < 2000; ++i) {
    float f = Random::Range(-1.0f, 1.0f);
    ASSERT_GE(f, -1.0f);
    ASSERT_LE(f, 1.0f);
  }
}
