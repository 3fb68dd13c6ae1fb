/*
 * Pins down how numbers become text and how the arithmetic helpers behave at their limits. The
 * abbreviation cases live in two tables that one helper walks, so the same expectations run under
 * the default locale and under a comma-decimal one. The other tests cover rounding, wrapping
 * powers, range checks, chance, ordinals and colour codes, mostly with values at a boundary where
 * a neighbouring rule would give a different answer.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "core/utilities/DoubleExtensions.h"
#include "core/utilities/ExtensionHelpers.h"
#include "core/utilities/FloatExtensions.h"
#include "core/utilities/IntegerExtensions.h"
#include "tests/support/CommaLocale.h"
#include "tests/support/GameTestContext.h"

namespace {

using RuzaduVaved::DoubleExtensions;
using RuzaduVaved::FloatExtensions;
using RuzaduVaved::IntegerExtensions;

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

TEST(CurrencyAbbreviations, HaveTheFiveLettersThenEveryPairInOrder) {
  // Five single letters plus 26 * 26 pairs make 681 entries. A pair sits at 5 + 26 * first +
  // second, so "az" is 5 + 0 + 25 = 30 and "zz" is 5 + 650 + 25 = 680.
  const auto& table = RuzaduVaved::ExtensionHelpers::CURRENCY_ABBREVATIONS();
  ASSERT_EQ(table.size(), 681u);
  const std::vector<std::pair<int, const char*>> spots = {{0, "k"}, {1, "m"},   {2, "b"},   {3, "t"},  {4, "q"},
                                                          {5, "aa"}, {6, "ab"}, {30, "az"}, {31, "ba"}, {680, "zz"}};
  for (auto [i, text] : spots) EXPECT_EQ(table[static_cast<std::size_t>(i)], text) << i;
}

struct DoubleCase {
  double n;
  const char* text;
};
// Values from 1000 up keep three significant digits; smaller and negative ones are rounded and
// grouped. The suffix is chosen before rounding, so 999999 reads "1000k" and not "1.00m". For
// 1.7e308 the scale is 1e306, the 102nd power of a thousand, hence index 101: 96 past the single
// letters, or 3 * 26 + 18, which is "ds".
const std::vector<DoubleCase>& DoubleCases() {
  static const std::vector<DoubleCase> cases = {
      {0, "0"},           {999.4, "999"},       {999.6, "1,000"}, {-5000, "-5,000"},    {1000, "1.00k"},
      {1500, "1.50k"},    {12345, "12.3k"},     {123456, "123k"}, {999999, "1000k"},    {1000000, "1.00m"},
      {1e15, "1.00q"},    {1e18, "1.00aa"},     {2.5e18, "2.50aa"}, {1.7e308, "170ds"}, {kInf, "Infinity"},
      {-kInf, "-Infinity"}, {kNaN, "NaN"},
  };
  return cases;
}

struct IntCase {
  int n;
  const char* text;
};
// The int form differs from the double form: it keeps two decimals at any size, so 12345 gives
// "12.35k" instead of "12.3k", and it prints negatives without grouping.
const std::vector<IntCase>& IntCases() {
  static const std::vector<IntCase> cases = {
      {-12345, "-12345"}, {999, "999"},           {1500, "1.50k"},     {12345, "12.35k"},
      {999999, "1000.00k"}, {999999999, "1.00b"}, {std::numeric_limits<int>::max(), "2.15b"},
  };
  return cases;
}

void ExpectAbbreviations() {
  for (const auto& c : DoubleCases()) EXPECT_EQ(DoubleExtensions::AbbrivateNum(c.n), c.text) << c.n;
  for (const auto& c : IntCases()) EXPECT_EQ(IntegerExtensions::AbbrivateNum(c.n), c.text) << c.n;
}

TEST(AbbrivateNum, DoubleAndIntForms) { ExpectAbbreviations(); }

TEST(AbbrivateNum, SameTextUnderACommaDecimalLocale) {
  // Declared first so that it stays in scope while the tables are formatted.
  duz::test::CommaLocale locale;
  if (!locale.active()) GTEST_SKIP() << "no comma-decimal locale installed";
  ExpectAbbreviations();
}

TEST(AbbrivateNum, UnsignedAndFloatFormsFollowTheOthers) {
  EXPECT_EQ(IntegerExtensions::AbbrivateNum(std::uint64_t{999}), "999");
  EXPECT_EQ(IntegerExtensions::AbbrivateNum(std::uint64_t{2500000000000000000u}), "2.50aa");
  // 18446744073709551615 gives one decimal, as a double does; the int form would print two.
  EXPECT_EQ(IntegerExtensions::AbbrivateNum(std::numeric_limits<std::uint64_t>::max()), "18.4aa");
  // Floats are floored and then take the int form, so 999.9 stays "999" and -0.5 becomes "-1".
  EXPECT_EQ(FloatExtensions::AbbrivateNum(999.9f), "999");
  EXPECT_EQ(FloatExtensions::AbbrivateNum(-0.5f), "-1");
  EXPECT_EQ(FloatExtensions::AbbrivateNum(1500.7f), "1.50k");
  // Beyond the int range the floor saturates instead of being undefined.
  EXPECT_EQ(FloatExtensions::AbbrivateNum(std::numeric_limits<float>::infinity()), "2.15b");
  EXPECT_EQ(FloatExtensions::AbbrivateNum(1e30f), "2.15b");
  EXPECT_EQ(FloatExtensions::AbbrivateNum(std::numeric_limits<float>::quiet_NaN()), "0");
}

TEST(NumberExtensions, ToIntStringIsTheNearestWholeNumber) {
  EXPECT_EQ(DoubleExtensions::ToIntString(0.4), "0");
  // A half goes away from zero here, not to the even neighbour 2.
  EXPECT_EQ(DoubleExtensions::ToIntString(2.5), "3");
  EXPECT_EQ(DoubleExtensions::ToIntString(-3.6), "-4");
  EXPECT_EQ(DoubleExtensions::ToIntString(1234567.0), "1234567");
  EXPECT_EQ(FloatExtensions::ToIntString(-0.2f), "0");
}

TEST(NumberExtensions, PowMultipliesAndWrapsLikeThe32BitLoop) {
  // Exponents of zero or less give 1. Overflow keeps the low 32 bits: 3^21 is 10460353203, and
  // taking away 2 * 2^32 leaves 1870418611.
  const struct {
    int value, exponent, result;
  } ints[] = {{7, 0, 1}, {7, -3, 1}, {-3, 3, -27}, {2, 30, 1 << 30}, {2, 31, std::numeric_limits<int>::min()},
              {2, 32, 0}, {3, 21, 1870418611}, {3, 20, -808182895}, {-1, std::numeric_limits<int>::max(), -1}};
  for (const auto& c : ints) EXPECT_EQ(IntegerExtensions::Pow(c.value, c.exponent), c.result) << c.value << "^" << c.exponent;

  EXPECT_EQ(DoubleExtensions::Pow(1.5, 3), 3.375);
  // The expected value is a product because repeated multiplication rounds differently from the
  // literal 0.001, and the comparison is exact.
  EXPECT_EQ(DoubleExtensions::Pow(0.1, 3), 0.1 * 0.1 * 0.1);
  EXPECT_EQ(DoubleExtensions::Pow(-2.0, std::numeric_limits<int>::max()), -kInf);
  EXPECT_EQ(DoubleExtensions::Pow(-0.5, 2000000000), 0.0);
  // The result underflows to zero, but its sign must still follow the parity of the exponent: even
  // gives +0, odd gives -0. EXPECT_EQ cannot see this, since -0.0 equals 0.0.
  EXPECT_FALSE(std::signbit(DoubleExtensions::Pow(-0.5, 2000000000)));
  EXPECT_TRUE(std::signbit(DoubleExtensions::Pow(-0.5, 2000000001)));
  EXPECT_EQ(FloatExtensions::Pow(10.0f, 2), 100.0f);
}

TEST(NumberExtensions, BetweenClampLerp) {
  EXPECT_TRUE(FloatExtensions::Between(2.0f, 3.0f, 1.0f));  // bounds reordered
  EXPECT_FALSE(FloatExtensions::Between(3.0f, 1.0f, 3.0f));
  EXPECT_TRUE(FloatExtensions::Between(3.0f, 1.0f, 3.0f, true));
  EXPECT_FALSE(IntegerExtensions::Between(2, 3, 1));  // not reordered
  EXPECT_TRUE(IntegerExtensions::Between(3, 1, 3, true));
  EXPECT_EQ(DoubleExtensions::Clamp(5.0, 0.0, 2.0), 2.0);
  EXPECT_EQ(DoubleExtensions::Clamp(-5.0, 0.0, 2.0), 0.0);
  EXPECT_EQ(FloatExtensions::Lerp(0.25f, 10.0, 20.0), 12.5);
  // The factor is clamped to the range 0 to 1, so 2 and -1 land on the end points instead of
  // extrapolating.
  EXPECT_EQ(FloatExtensions::Lerp(2.0f, 10.0, 20.0), 20.0);
  EXPECT_EQ(FloatExtensions::Lerp(-1.0f, 10.0, 20.0), 10.0);
  EXPECT_EQ(IntegerExtensions::AddRange({1, 2}, {3}), (std::vector<int>{1, 2, 3}));
}

TEST(NumberExtensions, RandomChanceComparesWithADrawUpToTheDenominator) {
  duz::test::GameTestContext ctx;
  engine::Random::InitState(3);
  int hits = 0;
  for (int i = 0; i < 10000; ++i) hits += FloatExtensions::RandomChance(25.0f) ? 1 : 0;
  // The standard deviation is about 43 hits, so 200 leaves more than four deviations of room.
  EXPECT_NEAR(hits, 2500, 200);
  EXPECT_TRUE(FloatExtensions::RandomChance(100.0f));
  EXPECT_FALSE(FloatExtensions::RandomChance(-1.0f));
}

TEST(NumberExtensions, OrdinalTexts) {
  // The last two digits are tested before the last one, which keeps 111 and 112 at "th" while 101
  // and 121 take "st". Negative numbers take "th" throughout, even -21.
  const std::vector<std::pair<int, const char*>> cases = {
      {0, "0th"},     {1, "1st"},     {2, "2nd"},     {3, "3rd"},     {4, "4th"},     {11, "11th"},
      {12, "12th"},   {13, "13th"},   {21, "21st"},   {22, "22nd"},   {101, "101st"}, {111, "111th"},
      {112, "112th"}, {121, "121st"}, {-1, "-1th"},   {-21, "-21th"}, {std::numeric_limits<int>::min(), "-2147483648th"},
  };
  for (auto [index, text] : cases) EXPECT_EQ(IntegerExtensions::GetOrderText(index), text) << index;
}

TEST(NumberExtensions, ColorCodesReadAsRGBA) {
  // The highest byte is red and the lowest is alpha: FF, 00, 00, 80 gives red 255 and alpha 128,
  // each divided by 255.
  engine::Color c = IntegerExtensions::ToColor(0xFF000080u);
  EXPECT_EQ(c.r, 1.0f);
  EXPECT_EQ(c.g, 0.0f);
  EXPECT_EQ(c.b, 0.0f);
  EXPECT_EQ(c.a, 128.0f / 255.0f);
  engine::Color s = IntegerExtensions::ToColor(static_cast<std::int32_t>(0x1ABC9CFF));
  EXPECT_EQ(s.r, 26.0f / 255.0f);
  EXPECT_EQ(s.a, 1.0f);
}

}  // namespace
