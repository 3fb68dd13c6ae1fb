/*
 * Exercises how analytics events store parameters and turn them into text. Each test builds an
 * event directly, fills it through AddParam, AddParams or its public fields, and reads it back as
 * the ProgressionValue JSON, the numeric and non-numeric split, a typed lookup or the full
 * ToString line. JSON results are compared as whole strings, so key order and number formatting
 * count as much as the values.
 */
#include <gtest/gtest.h>

#include <typeinfo>

#include "framework/services/GameEvent.h"
#include "framework/services/ProgressionEvent.h"

namespace {

using RuzaduVaved::Framework::Analytics::ExtraParams;
using RuzaduVaved::Framework::Analytics::GameEvent;
using RuzaduVaved::Framework::Analytics::ProgressionEvent;

struct ValueCase {
  const char* type;
  // A float that is widened to double for the JSON: 7.53f comes out as 7.53000020980835, while
  // 12.5f is exact and prints unchanged.
  float duration;
  int attempt;
  ExtraParams params;
  // A key is the type, an underscore and the measure's name, as in "Fail_duration". With an empty
  // type the underscore goes too, leaving plain "attempt".
  const char* expected;
};

TEST(ProgressionEventTest, ProgressionValueKeysTheMeasuresAndNumbersByTypeAndLeavesOutZeros) {
  // In the last case just "coins" survives from the parameters, written as 3.0: the zero is
  // dropped, and the text and the boolean are not numbers.
  const ValueCase cases[] = {
      {"Success", 12.5f, 1, ExtraParams::object(),
       R"([{"key":"Success_duration","value":12.5},{"key":"Success_attempt","value":1.0}])"},
      {"First", 0.0f, 1, ExtraParams::object(), R"([{"key":"First_attempt","value":1.0}])"},
      {"", 0.0f, 2, ExtraParams::object(), R"([{"key":"attempt","value":2.0}])"},
      {"Fail", 7.53f, 0, ExtraParams::object(), R"([{"key":"Fail_duration","value":7.53000020980835}])"},
      {"Success", 0.0f, 1, ExtraParams{{"coins", 3}, {"zero", 0.0}, {"name", "x"}, {"flag", true}},
       R"([{"key":"Success_attempt","value":1.0},{"key":"Success_coins","value":3.0}])"},
  };
  for (const auto& c : cases) {
    ProgressionEvent e;
    e.ProgressionType = c.type;
    e.duration = c.duration;
    e.attempt = c.attempt;
    e.AddParams(c.params);
    EXPECT_EQ(e.ProgressionValue(), c.expected) << c.type;
  }
}

TEST(ProgressionEventTest, ParametersSplitIntoNumbersAndTheRestInTheirOrder) {
  ProgressionEvent e;
  e.AddParam("a", 3);
  e.AddParam("b", "x");
  e.AddParam("z", 0.0);
  e.AddParam("t", false);
  auto numeric = e.NumericEventParams();
  // Zero counts as a number here, so "z" stays, unlike in ProgressionValue. The boolean goes to
  // the other half.
  ASSERT_EQ(numeric.size(), 2u);
  EXPECT_EQ(numeric.begin()->first, "a");
  EXPECT_EQ(numeric.begin()->second, 3.0);
  EXPECT_EQ(numeric.at("z"), 0.0);
  EXPECT_EQ(e.NonNumericEventParams().dump(), R"({"b":"x","t":false})");
}

TEST(ProgressionEventTest, AddParamKeepsTheFirstValueUnlessToldToOverrideAndIgnoresNull) {
  ProgressionEvent e;
  e.AddParam("a", 1);
  e.AddParam("a", 2);
  EXPECT_EQ(e.TryGetParam<int>("a"), 1);
  e.AddParam("a", 2, true);
  EXPECT_EQ(e.TryGetParam<int>("a"), 2);
  e.AddParam("b", nullptr);
  EXPECT_FALSE(e.HasParam("b"));
  e.AddParams(nullptr);
  EXPECT_EQ(e.EventParams.size(), 1u);
}

TEST(ProgressionEventTest, TryGetParamGivesNothingWhenAbsentAndRefusesAnotherKind) {
  ProgressionEvent e;
  e.AddParam("count", 4);
  e.AddParam("name", "lvl");
  // Written straight into the map because AddParam drops null. A key that holds null must read
  // like an absent one.
  e.EventParams["missing"] = nullptr;
  EXPECT_EQ(e.TryGetParam<std::string>("name"), "lvl");
  EXPECT_EQ(e.TryGetParam<std::string>("absent"), std::nullopt);
  EXPECT_EQ(e.TryGetParam<int>("missing"), std::nullopt);
  EXPECT_THROW((void)e.TryGetParam<std::string>("count"), std::bad_cast);

  // Starts filled so that the failed lookup can be seen to clear it.
  std::optional<int> out = 9;
  EXPECT_FALSE(e.TryGetParam("absent", out));
  EXPECT_FALSE(out);
  EXPECT_TRUE(e.TryGetParam("count", out));
  EXPECT_EQ(out, 4);
  std::optional<bool> flag;
  EXPECT_THROW((void)e.TryGetParam("name", flag), std::bad_cast);
}

TEST(ProgressionEventTest, ToStringLowerCasesTheLabelsAndFallsBackWhenTheParametersCannotBeWritten) {
  // The attempt is not set here, yet the output has First_attempt at 1.0. The two progression
  // labels are lower-cased, but ProgressionType keeps its case.
  GameEvent e(4, "Lvl_A");
  e.Progression01 = "Level";
  e.Progression02 = "Lvl_A_4";
  e.ProgressionType = "First";
  e.AddParam("level_set_id", "default");
  EXPECT_EQ(e.ToString(),
            "Progression01: level -- Progression02: lvl_a_4 -- ProgressionType: First -- ProgressionValue: "
            R"([{"key":"First_attempt","value":1.0}] -- EventParams: {"level_set_id":"default"})");
  // Neither byte can occur in UTF-8, so the JSON text cannot be produced. ToString then returns a
  // fixed line naming the event, with its case kept.
  e.AddParam("bad", std::string("\xff\xfe"));
  EXPECT_EQ(e.ToString(), "Something went wrong while serializing event: Lvl_A_4");
}

}  // namespace
