/*
 * Checks that the new-user state and session count survive a restart, by saving, clearing the
 * preferences in memory and reading again.
 */
#include "framework/common/ZorvikFrameworkData.h"

#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "engine/platform/PlayerPrefs.h"
#include "tests/support/GameTestContext.h"

namespace {

using RuzaduVaved::Framework::Data::ZorvikFrameworkData;

TEST(ZorvikFrameworkDataTest, NewUserUntilSavedAndSessionCount) {
  duz::test::GameTestContext ctx;
  // Keeps the saved file inside this test's temporary folder.
  engine::Application::SetPersistentDataPath(ctx.TempDir());
  EXPECT_TRUE(ZorvikFrameworkData::IsNewUser());
  EXPECT_EQ(ZorvikFrameworkData::SessionCount(), 0);
  ZorvikFrameworkData::SessionCount(3);
  ZorvikFrameworkData::Save();
  ASSERT_TRUE(engine::PlayerPrefs::Save());
  engine::PlayerPrefs::ResetForTests();
  EXPECT_FALSE(ZorvikFrameworkData::IsNewUser()) << "for good, across runs";
  // The stored 1 means the user is no longer new, the reverse of what the key suggests.
  EXPECT_EQ(engine::PlayerPrefs::GetInt("ZorvikFramework.IsNewUser"), 1);
  EXPECT_EQ(ZorvikFrameworkData::SessionCount(), 3);
}

}  // namespace
