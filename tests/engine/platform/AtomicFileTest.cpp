/*
 * Checks that a file is replaced as a whole or not at all. The tests write into a temporary
 * folder, force failures before or at the rename, and then look at the content, the folder listing
 * and the permission bits. Listing the folder shows whether a temporary file was left behind.
 */
#include "engine/platform/AtomicFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include <sys/stat.h>

#include "engine/platform/Files.h"
#include "tests/support/GameTestContext.h"

namespace {

using engine::AtomicFile;
using engine::Files;

class AtomicFileTest : public ::testing::Test {
 protected:
  // The switch is static and would carry over to later tests if a failed assertion left a test
  // early.
  void TearDown() override { AtomicFile::SetFailBeforeRenameForTests(false); }
  std::string At(std::string_view name) { return Files::Join(ctx_.TempDir(), name); }
  duz::test::GameTestContext ctx_;
};

TEST_F(AtomicFileTest, ReplacesTheContentAndLeavesNoTemporary) {
  // The first version is longer than the second, so writing over it in place would leave a visible
  // tail.
  ASSERT_EQ(AtomicFile::Write(At("save.json"), "a much longer first version"), "");
  ASSERT_EQ(AtomicFile::Write(At("save.json"), std::string_view("v2")), "");
  EXPECT_EQ(Files::ReadText(At("save.json")), "v2");

  // The zero bytes show that the data is not cut off as a C string would be.
  const std::vector<std::uint8_t> bytes = {0, 0xFE, 0};
  ASSERT_EQ(AtomicFile::Write(At("save.bin"), bytes), "");
  EXPECT_EQ(Files::ReadBytes(At("save.bin")), bytes);
  EXPECT_EQ(Files::List(ctx_.TempDir()), (std::vector<std::string>{"save.bin", "save.json"}));
}

TEST_F(AtomicFileTest, ACrashBeforeTheRenameKeepsTheOldFile) {
  ASSERT_EQ(AtomicFile::Write(At("save.json"), "old"), "");
  AtomicFile::SetFailBeforeRenameForTests(true);
  EXPECT_NE(AtomicFile::Write(At("save.json"), "new"), "");
  AtomicFile::SetFailBeforeRenameForTests(false);

  EXPECT_EQ(Files::ReadText(At("save.json")), "old");
  EXPECT_EQ(Files::List(ctx_.TempDir()), std::vector<std::string>{"save.json"});
}

TEST_F(AtomicFileTest, FailuresLeaveNothingBehind) {
  EXPECT_NE(AtomicFile::Write(At("missing/save.json"), "x"), "");
  // A missing parent folder is an error, and Write must not create it.
  EXPECT_FALSE(Files::Exists(At("missing")));

  // A folder in the way: the rename fails after the temporary was written.
  ASSERT_EQ(Files::MakeFolders(At("taken/inside")), "");
  std::string error = AtomicFile::Write(At("taken"), "x");
  EXPECT_NE(error.find("taken"), std::string::npos) << error;
  // The folder in the way still exists, so this listing counts files, not folders.
  EXPECT_TRUE(Files::List(ctx_.TempDir()).empty());
}

TEST_F(AtomicFileTest, APrivateFileIsPrivateFromItsFirstByte) {
  // Creates the file without asking for a mode, so the 0600 below has to come from the second
  // write.
  ASSERT_EQ(AtomicFile::Write(At("token.json"), "old"), "");
  ASSERT_EQ(AtomicFile::Write(At("token.json"), "credential", 0600), "");
  struct stat info {};
  ASSERT_EQ(::stat(At("token.json").c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0600u);
  EXPECT_EQ(Files::ReadText(At("token.json")), "credential");
}

TEST_F(AtomicFileTest, AReplacedFileKeepsItsLinkAndPermissionBits) {
  ASSERT_EQ(Files::MakeFolders(At("real")), "");
  ASSERT_EQ(Files::WriteText(At("real/save.json"), "old"), "");
  ASSERT_EQ(::chmod(At("real/save.json").c_str(), 0640), 0);
  // A relative link target is resolved from the link's own folder, not from the working directory.
  std::filesystem::create_symlink("real/save.json", At("save.json"));

  ASSERT_EQ(AtomicFile::Write(At("save.json"), "new"), "");
  // A rename onto the link's path would swap the link for a plain file, so the write has to go to
  // its target.
  EXPECT_TRUE(std::filesystem::is_symlink(At("save.json")));
  EXPECT_EQ(Files::ReadText(At("real/save.json")), "new");
  struct stat info {};
  ASSERT_EQ(::stat(At("real/save.json").c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 07777, 0640u);
  EXPECT_EQ(Files::List(At("real")), std::vector<std::string>{"save.json"});

  // A mode asked for narrows the kept one.
  ASSERT_EQ(AtomicFile::Write(At("save.json"), "private", 0600), "");
  // The kept 0640 and the requested 0600 share only the owner's bits, which gives 0600.
  ASSERT_EQ(::stat(At("real/save.json").c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 07777, 0600u);
}

}  // namespace
