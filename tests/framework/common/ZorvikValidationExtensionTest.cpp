/*
 * Checks attribute-driven validation on a small object graph and one integer rule on its own.
 * Outer holds an Inner, and each is described to the validator by a hand-built reflected type that
 * lists its fields and the rules on them. The first test walks a default-filled Outer, repairs it
 * and walks it again; the second feeds loose values to the integer rule.
 */
#include "framework/common/ZorvikValidationExtension.h"

#include <gtest/gtest.h>

#include "framework/common/ZorvikPlatformSpecificString.h"
#include "tests/support/GameTestContext.h"

namespace {

namespace C = RuzaduVaved::Framework::Common;
namespace V = RuzaduVaved::Framework::Validation;
using RuzaduVaved::Framework::ZorvikPlatformSpecificString;

struct Inner {
  std::optional<std::string> code;
};
struct Outer {
  std::optional<std::string> name;
  Inner inner;
  ZorvikPlatformSpecificString perPlatform;
  int count = 0;
  std::optional<std::string> hidden;
};

const C::ReflectedType& InnerType() {
  // The function-local static is built on the first call, so other files' static initialisation
  // order cannot matter, and each later call returns the same object.
  static const C::ReflectedType t = C::MakeObjectType<Inner>(
      "Inner", {C::MakeField<Inner>("code", &Inner::code, true, {std::make_shared<V::Attributes::ZorvikRequiredStringAttribute>()})});
  return t;
}

}  // namespace

// Specialised outside the unnamed namespace because the language wants a namespace that encloses
// the primary template. It has to come before OuterType, whose inner field makes use of Inner as a
// reflected type.
template <>
struct C::TypeInfoOf<Inner> {
  static const ReflectedType& Get() { return InnerType(); }
};

namespace {

const C::ReflectedType& OuterType() {
  // Min is set on the rule before it goes into the field list. The static below takes only the
  // rule from the first call.
  auto intRule = std::make_shared<V::Attributes::ZorvikRequiredIntAttribute>();
  intRule->Min(1);
  static const C::ReflectedType t = C::MakeObjectType<Outer>(
      "Outer", {C::MakeField<Outer>("name", &Outer::name, true, {std::make_shared<V::Attributes::ZorvikRequiredAttribute>()}),
                C::MakeField<Outer>("inner", &Outer::inner, true, {std::make_shared<V::Attributes::ZorvikRequiredAttribute>()}),
                C::MakeField<Outer>("perPlatform", &Outer::perPlatform, true,
                                    {std::make_shared<V::Attributes::ZorvikRequiredStringAttribute>()}),
                C::MakeField<Outer>("count", &Outer::count, true, {intRule}),
                C::MakeField<Outer>("hidden", &Outer::hidden, false,
                                    {std::make_shared<V::Attributes::ZorvikRequiredAttribute>()})});
  return t;
}

TEST(ZorvikValidationExtensionTest, ReportsEachRuleUnderItsTypeAndDescendsIntoValues) {
  duz::test::GameTestContext ctx;
  Outer o;
  auto result = V::ZorvikValidationExtension::ZorvikValidate(OuterType(), &o);
  EXPECT_FALSE(result.IsValid());
  // Three groups come from one pass: the rules broken on Outer, the two absent values met while
  // descending, and the rule broken on Inner. The inner field itself passes, being a plain member
  // that cannot be null.
  ASSERT_EQ(result.Errors.size(), 3u);
  EXPECT_EQ(result.Errors[0].first, "Outer");
  EXPECT_EQ(result.Errors[0].second, (std::vector<std::string>{"The name is null.", "The perPlatform is empty or null.",
                                                               "The count does not fit given conditions"}));
  EXPECT_EQ(result.Errors[1].first, "Object Validation") << "the absent name and code have nothing to descend into";
  EXPECT_EQ(result.Errors[1].second, (std::vector<std::string>{"Object is null.", "Object is null."}));
  EXPECT_EQ(result.Errors[2].first, "Inner");
  EXPECT_EQ(result.Errors[2].second, std::vector<std::string>{"The code is empty or null."});

  // An empty text satisfies the plain required rule, which looks for null only. The string rule on
  // code and perPlatform needs content. The hidden field stays null, so a valid result depends on
  // its false flag.
  o.name = "";
  o.inner.code = "c";
  o.perPlatform.android = "id";
  o.count = 3;
  EXPECT_TRUE(V::ZorvikValidationExtension::ZorvikValidate(OuterType(), &o).IsValid()) << "private fields are not read";
  // A null object gives an error result rather than a crash.
  EXPECT_EQ(V::ZorvikValidationExtension::ZorvikValidate(OuterType(), nullptr).Errors[0].second[0], "Object is null.");
}

TEST(ZorvikValidationExtensionTest, RequiredIntBounds) {
  V::Attributes::ZorvikRequiredIntAttribute bounded;
  bounded.Min(1);
  bounded.Max(10);
  struct Row {
    std::any value;
    bool valid;
  };
  // Both bounds are inclusive, so 1 and 10 pass while 0 and 11 fail. A text holding digits is not
  // converted, and an empty std::any fails as well.
  const Row rows[] = {{0, false}, {11, false}, {std::string("5"), false}, {1, true}, {10, true}, {std::any(), false}};
  for (const auto& row : rows) EXPECT_EQ(bounded.IsValid(row.value), row.valid);
  V::Attributes::ZorvikRequiredIntAttribute zero;
  zero.CanBeZero = true;
  EXPECT_TRUE(zero.IsValid(0));
  EXPECT_TRUE(zero.IsValid(-5)) << "no bound set, none tested";
  V::Attributes::ZorvikRequiredIntAttribute plain;
  // Zero is refused by default even when no bounds are set; CanBeZero lifts that.
  EXPECT_FALSE(plain.IsValid(0));
}

}  // namespace
