/*
 * Checks random picks, weighted picks, shuffling, neighbour lookup and small list operations on
 * vectors. The tests share one piece of state, the global engine::Random sequence: the fixture
 * seeds it before each test, and a test that compares exact draws seeds it again just before the
 * call. Results that depend on chance are checked by repeated draws or a tolerance, while
 * fallbacks for empty lists and failed predicates are checked by exact value.
 */
#include "core/utilities/IEnumerableExtensions.h"

#include <gtest/gtest.h>

#include <numeric>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "engine/math/Vector2.h"
#include "tests/support/GameTestContext.h"

namespace {

using RuzaduVaved::IEnumerableExtensions;

class IEnumerableExtensionsTest : public ::testing::Test {
 protected:
  // The context member is constructed before this body runs, so whatever its setup draws cannot
  // shift the sequence a test starts from.
  IEnumerableExtensionsTest() { engine::Random::InitState(20240101); }
  duz::test::GameTestContext ctx;
};

TEST_F(IEnumerableExtensionsTest, SeededShuffleIsTheSameOnEveryRun) {
  std::vector<int> levels(10);
  std::iota(levels.begin(), levels.end(), 0);
  engine::Random::InitState(7);
  IEnumerableExtensions::Shuffle(levels);
  EXPECT_EQ(levels, (std::vector<int>{8, 2, 3, 9, 5, 4, 6, 1, 7, 0}));

  // Exactly count - 1 draws: shuffling again after re-seeding and skipping them gives the next draw.
  engine::Random::InitState(7);
  // Bounds 10 down to 2 make nine draws, as many as a shuffle of ten items. The shuffle below must
  // then leave the generator at the same point, so both sequences yield the same next number.
  for (int range = 10; range > 1; --range) engine::Random::Range(0, range);
  int next = engine::Random::Range(0, 1000);
  engine::Random::InitState(7);
  std::vector<int> again(10);
  IEnumerableExtensions::Shuffle(again);
  EXPECT_EQ(engine::Random::Range(0, 1000), next);
}

TEST_F(IEnumerableExtensionsTest, ShufflingOneItemDrawsNothing) {
  std::vector<std::string> one{"only"};
  // Comparing the whole generator state catches a wasted draw even when the list comes out
  // unchanged.
  engine::RandomState before = engine::Random::state();
  IEnumerableExtensions::Shuffle(one);
  EXPECT_EQ(engine::Random::state(), before);
  EXPECT_EQ(one, std::vector<std::string>{"only"});
}

TEST_F(IEnumerableExtensionsTest, RandomChoicesHonourPredicatesAndDefaults) {
  EXPECT_EQ(IEnumerableExtensions::GetRandom(std::vector<engine::Vector2>{}), engine::Vector2::zero());
  std::vector<int> items{1, 2, 3, 4, 5, 6};
  auto even = [](const int& v) { return v % 2 == 0; };
  for (int i = 0; i < 50; ++i) EXPECT_EQ(IEnumerableExtensions::GetRandom(items, even) % 2, 0);
  // Nothing exceeds 10, so the result is the default int. Zero is not in the list, which tells it
  // apart from a real pick.
  EXPECT_EQ(IEnumerableExtensions::GetRandom(items, [](const int& v) { return v > 10; }), 0);

  EXPECT_EQ(IEnumerableExtensions::GetRandomIndex(items, [](const int& v) { return v > 10; }), -1);
  EXPECT_EQ(IEnumerableExtensions::GetRandomIndex(std::vector<int>{0, 7}, [](const int& v) { return v == 7; }), 1);
  // The value 4 sits at indices 0 and 2, yet the answer is 0 each time: a repeated value is
  // reported by its first position.
  std::vector<int> repeated{4, 9, 4};
  for (int i = 0; i < 20; ++i) {
    EXPECT_EQ(IEnumerableExtensions::GetRandomIndex(repeated, [](const int& v) { return v == 4; }), 0);
  }

  // Excluding 1 to 5 leaves 6. With a third argument of 0 the result is the default although 6 is
  // free, and when the whole list is excluded a positive argument still yields one of its
  // elements.
  EXPECT_EQ(IEnumerableExtensions::GetRandomDistinct(items, {1, 2, 3, 4, 5}), 6);
  EXPECT_EQ(IEnumerableExtensions::GetRandomDistinct(items, {1, 2, 3, 4, 5}, 0), 0);
  int last = IEnumerableExtensions::GetRandomDistinct(std::vector<int>{8, 9}, {8, 9}, 3);
  EXPECT_TRUE(last == 8 || last == 9);
  EXPECT_EQ(IEnumerableExtensions::GetRandomDistinct(std::vector<int>{}, {}), 0);
}

TEST_F(IEnumerableExtensionsTest, WeightedChoice) {
  EXPECT_EQ(IEnumerableExtensions::GetPriorityRandomIndex({}), -1);
  for (int i = 0; i < 20; ++i) EXPECT_EQ(IEnumerableExtensions::GetPriorityRandomIndex({0, 0, 0}), 0);

  // r in [0, 5]: only r = 0 picks the first of (0, 5).
  int first = 0;
  // One value of r in six picks index 0, so about 10000 hits are expected. The standard deviation
  // is near 91, which puts the tolerance of 400 beyond four deviations.
  const int draws = 60000;
  for (int i = 0; i < draws; ++i) first += IEnumerableExtensions::GetPriorityRandomIndex({0, 5}) == 0 ? 1 : 0;
  EXPECT_NEAR(first, draws / 6, 400);
  // By the same rule r from 0 to 3 picks index 0 and r of 4 or 5 picks index 2. The zero weight in
  // the middle adds nothing to the running sum and is never reached.
  for (int i = 0; i < 50; ++i) EXPECT_NE(IEnumerableExtensions::GetPriorityRandomIndex({3, 0, 2}), 1);
  // Weights whose sum leaves the int range still choose.
  int big = IEnumerableExtensions::GetPriorityRandomIndex({2000000000, 2000000000});
  EXPECT_TRUE(big == 0 || big == 1);

  std::vector<std::string> names{"a", "bb", "ccc"};
  auto none = [](const std::string&) { return 0; };
  EXPECT_EQ(IEnumerableExtensions::GetRandomPriority(names, none), "a");
  // The predicate removes "a" before weighting, leaving weights 2 and 3.
  auto onlyLong = [](const std::string& s) { return s.size() > 1; };
  auto byLength = [](const std::string& s) { return static_cast<int>(s.size()); };
  for (int i = 0; i < 20; ++i) EXPECT_NE(IEnumerableExtensions::GetRandomPriority(names, onlyLong, byLength), "a");
}

TEST_F(IEnumerableExtensionsTest, NextAndPrevious) {
  std::vector<std::string> s{"a", "b", "c"};
  // Stepping past an end gives the default string, or wraps when loop is set. An absent item such
  // as "x" ignores loop: its next is the default and its previous is the last element.
  const struct {
    const char* current;
    bool loop;
    const char* next;
    const char* previous;
  } cases[] = {
      {"a", false, "b", ""}, {"b", false, "c", "a"}, {"c", false, "", "b"}, {"x", false, "", "c"},
      {"a", true, "b", "c"}, {"c", true, "a", "b"},  {"x", true, "", "c"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(IEnumerableExtensions::GetNext(s, std::string(c.current), c.loop), c.next) << c.current << c.loop;
    EXPECT_EQ(IEnumerableExtensions::GetPrevious(s, std::string(c.current), c.loop), c.previous) << c.current << c.loop;
  }
  EXPECT_EQ(IEnumerableExtensions::GetNext(std::vector<int>{}, 1, true), 0);
  EXPECT_EQ(IEnumerableExtensions::GetPrevious(std::vector<int>{}, 1, true), 0);
}

TEST_F(IEnumerableExtensionsTest, ListHelpers) {
  EXPECT_EQ(IEnumerableExtensions::RemoveDuplicates(std::vector<int>{3, 1, 3, 2, 1}), (std::vector<int>{3, 1, 2}));
  std::vector<int> v{1, 2, 3, 4};
  EXPECT_EQ(IEnumerableExtensions::TakeLast(v, 2), (std::vector<int>{3, 4}));
  EXPECT_EQ(IEnumerableExtensions::TakeLast(v, 9), v);
  EXPECT_TRUE(IEnumerableExtensions::TakeLast(v, -1).empty());
  EXPECT_EQ(IEnumerableExtensions::Average(std::vector<int>{1, 2}), 1.5f);
  // The sum, 4294967294, does not fit an int, so it must be accumulated in a wider type.
  EXPECT_EQ(IEnumerableExtensions::Average(std::vector<int>{2147483647, 2147483647}), 2147483647.0f);
  EXPECT_EQ(IEnumerableExtensions::Average(std::vector<float>{}), 0.0f);

  auto floats = IEnumerableExtensions::RandomFloatIEnumerable(100, 1.0f, 2.0f);
  ASSERT_EQ(floats.size(), 100u);
  for (float f : floats) EXPECT_TRUE(f >= 1.0f && f <= 2.0f);
  // The upper bound is exclusive for ints, so 3 must not appear, whereas the float check above
  // admits 2.0.
  auto ints = IEnumerableExtensions::RandomIntIEnumerable(100, 1, 3);
  for (int i : ints) EXPECT_TRUE(i == 1 || i == 2);
  EXPECT_TRUE(IEnumerableExtensions::RandomIntIEnumerable(-4, 1, 3).empty());
}

}  // namespace
