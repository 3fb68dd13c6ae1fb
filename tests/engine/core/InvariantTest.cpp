/*
 * Checks number-to-text and text-to-number conversion that must not depend on the machine's
 * locale. Tables pair a value and a format spec with the exact text expected, and the double
 * tables are run twice, once plainly and once with a comma-decimal locale in force. Shortest text
 * and parsing are tied together by a round trip over pseudo-random bit patterns. The parsing tests
 * also hold that a refused text leaves the caller's variable as it was.
 */
#include "engine/core/Invariant.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "tests/support/CommaLocale.h"

namespace {

using engine::Invariant;

struct DoubleText {
  double value;
  const char* text;
};

const std::vector<DoubleText>& DoubleTexts() {
  static const std::vector<DoubleText> cases = {
      {0.0, "0"},
      {-0.0, "-0"},
      {3.0, "3"},
      {-2.5, "-2.5"},
      {0.1, "0.1"},
      {0.1 + 0.2, "0.30000000000000004"},
      {123456789012345.0, "123456789012345"},
      {1e15, "1E+15"},
      {-1.5e16, "-1.5E+16"},
      {1e23, "1E+23"},
      {0.0001, "0.0001"},
      {0.00001, "1E-05"},
      {1.5e-5, "1.5E-05"},
      {1.7976931348623157e308, "1.7976931348623157E+308"},
      {5e-324, "5E-324"},
      {std::numeric_limits<double>::quiet_NaN(), "NaN"},
      {std::numeric_limits<double>::infinity(), "Infinity"},
      {-std::numeric_limits<double>::infinity(), "-Infinity"},
  };
  return cases;
}

struct Formatted {
  double value;
  const char* spec;
  const char* text;
};

// Sections are chosen after rounding: 0.2 under "0;-0;zero" rounds to nothing and takes the third
// section, while -0.2 under "0;(0)" has no third one and prints 0 without brackets. A comma after
// the last whole-digit place divides by 1000, so 1500 under "0," is 1.5 and rounds to 2.
const std::vector<Formatted>& DoubleFormats() {
  static const std::vector<Formatted> cases = {
      // half away from zero on the exact binary value
      {0.125, "F2", "0.13"},
      {2.5, "F0", "3"},
      {-2.5, "F0", "-3"},
      {1.005, "F2", "1.00"},  // 1.00499999999999989...
      {99.995, "F2", "100.00"},  // 99.99500000000000454...
      {0.045, "P0", "4 %"},  // 0.04499999999999999...
      {-0.001, "F2", "0.00"},
      {1e20, "F0", "100000000000000000000"},
      {0.1, "F20", "0.10000000000000000555"},
      {3.14159, "F", "3.14"},
      {3.0, "", "3"},
      // groups, percent, scientific
      {1234567.891, "N2", "1,234,567.89"},
      {-1234.5, "N1", "-1,234.5"},
      {999.5, "N0", "1,000"},
      {0.5, "P", "50.00 %"},
      {-0.125, "P1", "-12.5 %"},
      {12345.6789, "E", "1.234568E+004"},
      {12345.6789, "e2", "1.23e+004"},
      {9.9999, "E2", "1.00E+001"},
      {0.0, "E2", "0.00E+000"},
      // general: fixed while -5 < exponent < precision
      {12345.6789, "G", "12345.6789"},
      {12345.6789, "G3", "1.23E+04"},
      {123.0, "G3", "123"},
      {999.6, "G3", "1E+03"},
      {0.00012345, "G3", "0.000123"},
      {0.000012345, "G3", "1.23E-05"},
      {123.456, "R", "123.456"},
      // integers from doubles
      {42.0, "D5", "00042"},
      {-42.5, "D5", "-00043"},
      {255.0, "X4", "00FF"},
      {254.5, "x", "ff"},
      {-1.0, "X", "FFFFFFFFFFFFFFFF"},
      {1e300, "X", "1E+300"},
      // custom patterns
      {1234567.891, "#,##0.00", "1,234,567.89"},
      {-1234.5678, "#,##0.##", "-1,234.57"},
      {5.0, "#,##0", "5"},
      {5.0, "0,000,000", "0,000,005"},
      {0.5, "0.#", "0.5"},
      {2.0, "0.#", "2"},
      {0.4, "#", ""},
      {1234.0, "00000", "01234"},
      {5.0, "00", "05"},
      {123.0, "0", "123"},
      {3.0, "+0;-0", "+3"},
      {-3.0, "+0;-0", "-3"},
      {-3.0, "0;(0)", "(3)"},
      {0.0, "+0;-0;zero", "zero"},
      {0.2, "0;-0;zero", "zero"},
      {-0.2, "0;(0)", "0"},
      {-0.001, "0.00", "0.00"},
      {1500.0, "0,", "2"},
      {1234567.0, "0,,.0", "1.2"},
      {0.256, "0%", "26%"},
      {12345.0, "0.00E+00", "1.23E+04"},
      {0.00012345, "0.0e0", "1.2e-4"},
      {1234.0, "'#'0", "#1234"},
      {7.0, "Score: 0 \\#", "Score: 7 #"},
      {std::numeric_limits<double>::quiet_NaN(), "F2", "NaN"},
      {-std::numeric_limits<double>::infinity(), "#,##0", "-Infinity"},
  };
  return cases;
}

// Holds the value as an int64 rather than a double, since 9007199254740993 is 2^53 + 1 and a
// double would turn it into 9007199254740992.
struct IntFormatted {
  std::int64_t value;
  const char* spec;
  const char* text;
};

TEST(InvariantToString, ShortestTextOfDoubles) {
  for (const auto& c : DoubleTexts()) {
    EXPECT_EQ(Invariant::ToString(c.value), c.text) << "value " << c.text;
  }
}

// A float goes to an exponent from 1e7 on, where a double waits until 1e15. The switch goes by
// size, not by digit count: 16777216 prints all eight of its digits, as 1.6777216E+07.
TEST(InvariantToString, FloatsUseTheirOwnDigitsAndSwitchAtSeven) {
  struct Case {
    float value;
    const char* text;
  };
  const Case cases[] = {
      {0.1f, "0.1"},           {1234567.0f, "1234567"}, {1e7f, "1E+07"},
      {16777216.0f, "1.6777216E+07"}, {0.0001f, "0.0001"},  {1.5e-5f, "1.5E-05"},
      {3.4028235e38f, "3.4028235E+38"},
  };
  for (const auto& c : cases) EXPECT_EQ(Invariant::ToString(c.value), c.text);
}

TEST(InvariantToString, ReadsBackToTheSameBits) {
  // A spread of bit patterns, plus the float whose shortest text reads back wrongly through a double.
  std::uint64_t state = 0x9E3779B97F4A7C15ull;
  for (int i = 0; i < 20000; ++i) {
    // Unsigned arithmetic wraps modulo 2^64, which makes this a linear congruential generator with
    // a fixed start, so a failing value turns up again on the next run.
    state = state * 6364136223846793005ull + 1442695040888963407ull;
    double d = std::bit_cast<double>(state);
    // The upper half is used because the low bits of such a generator repeat after short periods.
    float f = std::bit_cast<float>(static_cast<std::uint32_t>(state >> 32));
    // Random bits can spell a NaN or an infinity, which parsing refuses unless asked, so these
    // patterns are left out.
    if (std::isfinite(d)) {
      double back = 0;
      ASSERT_TRUE(Invariant::TryParseDouble(Invariant::ToString(d), back)) << Invariant::ToString(d);
      // Comparing bits tells -0 from 0, which == would treat as equal.
      ASSERT_EQ(std::bit_cast<std::uint64_t>(back), std::bit_cast<std::uint64_t>(d)) << Invariant::ToString(d);
    }
    if (std::isfinite(f)) {
      float back = 0;
      ASSERT_TRUE(Invariant::TryParseFloat(Invariant::ToString(f), back)) << Invariant::ToString(f);
      ASSERT_EQ(std::bit_cast<std::uint32_t>(back), std::bit_cast<std::uint32_t>(f)) << Invariant::ToString(f);
    }
  }
  // Reading through a double rounds twice, first to 53 bits and then to 24, and the two roundings
  // can land on a neighbouring float.
  float tricky = 7.038531e-26f;
  float back = 0;
  ASSERT_TRUE(Invariant::TryParseFloat(Invariant::ToString(tricky), back));
  EXPECT_EQ(back, tricky);
}

TEST(InvariantFormat, Doubles) {
  for (const auto& c : DoubleFormats()) {
    EXPECT_EQ(Invariant::Format(c.value, c.spec), c.text) << c.value << " with \"" << c.spec << '"';
  }
}

TEST(InvariantFormat, FloatsRoundTheirExactValue) {
  EXPECT_EQ(Invariant::Format(0.1f, "G"), "0.1");
  EXPECT_EQ(Invariant::Format(0.1f, "R"), "0.1");
  // F10 shows the float's stored value, 0.100000001490116..., rounded to ten decimals, while G and
  // R above print the shortest digits that identify it.
  EXPECT_EQ(Invariant::Format(0.1f, "F10"), "0.1000000015");
  EXPECT_EQ(Invariant::Format(2.5f, "F0"), "3");
}

TEST(InvariantFormat, Integers) {
  // Whole numbers keep their own digits in fixed and grouped forms, and go to an exponent once a G
  // precision is too small: 12345 under G2 gives 1.2E+04.
  const IntFormatted cases[] = {
      {1234567, "N0", "1,234,567"},
      {-1234567, "N2", "-1,234,567.00"},
      {std::numeric_limits<std::int64_t>::min(), "N0", "-9,223,372,036,854,775,808"},
      {std::numeric_limits<std::int64_t>::min(), "", "-9223372036854775808"},
      {9007199254740993, "F0", "9007199254740993"},  // beyond a double's integers
      {42, "D5", "00042"},
      {-42, "D5", "-00042"},
      {255, "X4", "00FF"},
      {-1, "X", "FFFFFFFFFFFFFFFF"},
      {12345, "G2", "1.2E+04"},
      {12345, "G", "12345"},
      {12345, "E2", "1.23E+004"},
      {5, "P0", "500 %"},
      {1234, "#,##0.00", "1,234.00"},
      {-5, "00;(00)", "(05)"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Invariant::Format(c.value, c.spec), c.text) << c.value << " with \"" << c.spec << '"';
  }
  EXPECT_EQ(Invariant::Format(-1, "X"), "FFFFFFFF");  // in its own width
  EXPECT_EQ(Invariant::Format(std::uint64_t{18446744073709551615ull}, "N0"), "18,446,744,073,709,551,615");
}

TEST(InvariantFormat, SameTextUnderACommaDecimalLocale) {
  duz::test::CommaLocale locale;
  // Without such a locale the loops would prove nothing new, so the test reports a skip instead of
  // a pass.
  if (!locale.active()) GTEST_SKIP() << "no comma-decimal locale installed (Debian package locales-all)";
  for (const auto& c : DoubleTexts()) EXPECT_EQ(Invariant::ToString(c.value), c.text);
  for (const auto& c : DoubleFormats()) EXPECT_EQ(Invariant::Format(c.value, c.spec), c.text) << c.spec;
  double d = 0;
  // C library readers such as strtod follow the locale and would stop at the point here; the
  // parser must take the point and refuse the comma.
  EXPECT_TRUE(Invariant::TryParseDouble("1.5", d));
  EXPECT_EQ(d, 1.5);
  EXPECT_FALSE(Invariant::TryParseDouble("1,5", d));
}

TEST(InvariantParse, DoublesAcceptedAndRefused) {
  struct Accepted {
    const char* text;
    double value;
  };
  // Too small and too large are treated differently: 1e-400 is accepted as 0, but 1e400 in the
  // refused list fails instead of becoming infinity.
  const Accepted accepted[] = {
      {"1", 1.0},          {"+1", 1.0},          {"-1.25", -1.25},    {" \t2.5\r\n", 2.5},
      {"5.", 5.0},         {".5", 0.5},          {"1e5", 1e5},        {"1E+05", 1e5},
      {"-2.5e-3", -2.5e-3}, {"00012.500", 12.5}, {"1e-400", 0.0},     {"4.9e-324", 5e-324},
      {"1.7976931348623157e308", 1.7976931348623157e308},
  };
  for (const auto& c : accepted) {
    double v = -99;
    EXPECT_TRUE(Invariant::TryParseDouble(c.text, v)) << '"' << c.text << '"';
    EXPECT_EQ(v, c.value) << '"' << c.text << '"';
  }
  const char* refused[] = {"",    " ",    ".",     "1,5",  "12abc", "1e",   "1e+",   "--1",
                           "+-1", "1 2",  "0x10",  "1_0",  "inf",   "nan",  "NaN",   "Infinity",
                           "1e400", "-1e309", "1.0f", "e5"};
  for (const char* text : refused) {
    double v = 7.0;
    EXPECT_FALSE(Invariant::TryParseDouble(text, v)) << '"' << text << '"';
    EXPECT_EQ(v, 7.0) << "changed by \"" << text << '"';
  }
}

TEST(InvariantParse, NonFiniteOnlyWhenAsked) {
  using NF = Invariant::NonFinite;
  double d = 0;
  EXPECT_TRUE(Invariant::TryParseDouble("NaN", d, NF::Accept));
  EXPECT_TRUE(std::isnan(d));
  EXPECT_TRUE(Invariant::TryParseDouble(" -Infinity ", d, NF::Accept));
  EXPECT_EQ(d, -std::numeric_limits<double>::infinity());
  float f = 0;
  EXPECT_TRUE(Invariant::TryParseFloat("Infinity", f, NF::Accept));
  EXPECT_EQ(f, std::numeric_limits<float>::infinity());
  EXPECT_FALSE(Invariant::TryParseFloat("Infinity", f));
  EXPECT_FALSE(Invariant::TryParseDouble("Infinityx", d, NF::Accept));
  EXPECT_FALSE(Invariant::TryParseDouble("1e400", d, NF::Accept));  // overflow is no infinity
}

TEST(InvariantParse, FloatsReadDirectlyAndRefuseTheirOverflow) {
  float f = 0;
  EXPECT_TRUE(Invariant::TryParseFloat("0.1", f));
  EXPECT_EQ(f, 0.1f);
  EXPECT_TRUE(Invariant::TryParseFloat("3.4028235e38", f));
  EXPECT_EQ(f, std::numeric_limits<float>::max());
  f = 2.0f;
  // 1e39 fits a double but lies above the largest float, about 3.4e38, so the limit checked must
  // be the float's own.
  EXPECT_FALSE(Invariant::TryParseFloat("1e39", f));
  EXPECT_EQ(f, 2.0f);
  EXPECT_TRUE(Invariant::TryParseFloat("1e-50", f));
  EXPECT_EQ(f, 0.0f);
}

TEST(InvariantParse, Integers) {
  struct Case {
    const char* text;
    bool asInt;
    std::int32_t intValue;
    bool asLong;
    std::int64_t longValue;
  };
  // 2147483648 is one past the int32 maximum, so that row fails as an int and passes as a long.
  const Case cases[] = {
      {"0", true, 0, true, 0},
      {" +42 ", true, 42, true, 42},
      {"-2147483648", true, INT32_MIN, true, INT32_MIN},
      {"2147483648", false, 0, true, 2147483648LL},
      {"-9223372036854775808", false, 0, true, INT64_MIN},
      {"9223372036854775808", false, 0, false, 0},
      {"", false, 0, false, 0},
      {"-", false, 0, false, 0},
      {"+-5", false, 0, false, 0},
      {"1.0", false, 0, false, 0},
      {"1e3", false, 0, false, 0},
      {"1,000", false, 0, false, 0},
      {"12abc", false, 0, false, 0},
      {"0x1F", false, 0, false, 0},
  };
  for (const auto& c : cases) {
    // 77 plays the caller's earlier value and must still be there after a refusal.
    std::int32_t i = 77;
    std::int64_t l = 77;
    EXPECT_EQ(Invariant::TryParseInt(c.text, i), c.asInt) << '"' << c.text << '"';
    EXPECT_EQ(i, c.asInt ? c.intValue : 77) << '"' << c.text << '"';
    EXPECT_EQ(Invariant::TryParseLong(c.text, l), c.asLong) << '"' << c.text << '"';
    EXPECT_EQ(l, c.asLong ? c.longValue : 77) << '"' << c.text << '"';
  }
}

}  // namespace
