/*
 * Checks that an installer type is recognised by its marker alias and that its static Install is
 * run on a container, with a log line when there is none.
 */
#include "framework/common/InstallZorvikFrameworkServiceAttribute.h"

#include <gtest/gtest.h>

#include "tests/support/GameTestContext.h"

namespace {

using RuzaduVaved::Framework::Common::InstallZorvikFrameworkServiceAttribute;

struct Counter {
  int value = 0;
};

// The alias is the mark and Install does the binding. A derived struct inherits both, so
// DerivedInstaller needs no body.
struct BaseInstaller {
  using ZorvikFrameworkService = InstallZorvikFrameworkServiceAttribute;
  // The 7 differs from Counter's default, proving that this very instance is resolved.
  static void Install(engine::DiContainer& container) { container.Bind<Counter>().FromInstance(std::make_shared<Counter>(Counter{7})).AsSingle(); }
};
struct DerivedInstaller : BaseInstaller {};
struct NoInstallInstaller {};

TEST(InstallZorvikFrameworkServiceAttributeTest, RunsTheStaticInstallOrSaysItIsMissing) {
  duz::test::GameTestContext ctx;
  static_assert(InstallZorvikFrameworkServiceAttribute::IsMarked<DerivedInstaller>());
  static_assert(!InstallZorvikFrameworkServiceAttribute::IsMarked<NoInstallInstaller>());
  engine::DiContainer container;
  InstallZorvikFrameworkServiceAttribute::InvokeInstaller<DerivedInstaller>(container);
  ASSERT_TRUE(container.HasBinding<Counter>()) << "an inherited Install counts";
  EXPECT_EQ(container.Resolve<Counter>()->value, 7);
  // A type without Install still compiles here; its absence is reported at run time.
  InstallZorvikFrameworkServiceAttribute::InvokeInstaller<NoInstallInstaller>(container);
  EXPECT_TRUE(ctx.log().Has("Method of NoInstallInstaller is missing"));
}

}  // namespace
