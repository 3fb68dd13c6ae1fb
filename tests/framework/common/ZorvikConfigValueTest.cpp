/*
 * Checks how a configuration text is read as a boolean, a number or plain text, and which texts
 * are refused with an exception.
 */
#include "framework/common/ZorvikConfigValue.h"

#include <gtest/gtest.h>

namespace {

using RuzaduVaved::Framework::Config::ZorvikConfigValue;

TEST(ZorvikConfigValueTest, BooleanPatterns) {
  for (const char* t : {"TRUE", "On", "y", "1", "t", "yes"}) EXPECT_TRUE(ZorvikConfigValue(t).BooleanValue()) << t;
  for (const char* f : {"", "OFF", "0", "F", "no", "N", "false"}) EXPECT_FALSE(ZorvikConfigValue(f).BooleanValue()) << f;
  // The whole text must match: spaces, a line break or an extra letter are not trimmed away.
  for (const char* bad : {"2", "maybe", " true", "yes\n", "truee"}) {
    EXPECT_THROW(ZorvikConfigValue(bad).BooleanValue(), std::invalid_argument) << bad;
  }
  try {
    // The throw for this text is asserted above; here the message must quote it.
    ZorvikConfigValue("maybe").BooleanValue();
  } catch (const std::invalid_argument& e) {
    EXPECT_STREQ(e.what(), "ConfigValue 'maybe' is not a boolean value");
  }
}

TEST(ZorvikConfigValueTest, NumbersAreInvariantAndNoTextIsZero) {
  EXPECT_DOUBLE_EQ(ZorvikConfigValue("0.5").DoubleValue(), 0.5);
  // Too large for 32 bits, so the full 64-bit range is in use.
  EXPECT_EQ(ZorvikConfigValue("-9000000000").LongValue(), -9000000000LL);
  EXPECT_EQ(ZorvikConfigValue(std::nullopt).DoubleValue(), 0.0);
  EXPECT_EQ(ZorvikConfigValue(std::nullopt).LongValue(), 0);
  // Neither number is cut short at the character that does not fit, to 0 or to 1.
  EXPECT_THROW(ZorvikConfigValue("0,5").DoubleValue(), std::invalid_argument);
  EXPECT_THROW(ZorvikConfigValue("1.5").LongValue(), std::invalid_argument);
  EXPECT_EQ(ZorvikConfigValue("x").StringValue(), "x");
}

}  // namespace
