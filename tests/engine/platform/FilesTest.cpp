/*
 * Exercises the file helpers on a real temporary folder, plus the pure path functions without one.
 * Two conventions run through the tests: calls that change something return an empty string on
 * success and a message on failure, while reads return nullopt and put the reason in an optional
 * error argument. That is why setup steps are asserted equal to "", so that a test stops where its
 * preparation failed.
 */
#include "engine/platform/Files.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/GameTestContext.h"

namespace {

using engine::Files;

class FilesTest : public ::testing::Test {
 protected:
  std::string At(std::string_view name) { return Files::Join(ctx_.TempDir(), name); }
  duz::test::GameTestContext ctx_;
};

TEST_F(FilesTest, WritesAndReadsBackBytesAndText) {
  // Zero bytes would cut the data short if it were handled as a C string, and the newline and 0xFF
  // would show any text conversion.
  const std::vector<std::uint8_t> bytes = {0, 1, 0xFF, '\n', 0, 'x'};
  ASSERT_EQ(Files::WriteBytes(At("b.bin"), bytes), "");
  EXPECT_EQ(Files::ReadBytes(At("b.bin")), bytes);

  // The longer text goes first, so a write that did not truncate would leave its tail behind
  // "second".
  ASSERT_EQ(Files::WriteText(At("t.txt"), "first version, longer"), "");
  ASSERT_EQ(Files::WriteText(At("t.txt"), "second"), "");
  EXPECT_EQ(Files::ReadText(At("t.txt")), "second");
  EXPECT_TRUE(Files::Exists(At("t.txt")));
  EXPECT_FALSE(Files::IsDirectory(At("t.txt")));
}

TEST_F(FilesTest, FailuresSayWhatAndWhere) {
  std::string error;
  EXPECT_EQ(Files::ReadText(At("missing.txt"), &error), std::nullopt);
  EXPECT_NE(error.find("missing.txt"), std::string::npos) << error;

  error.clear();
  EXPECT_EQ(Files::ReadBytes(ctx_.TempDir(), &error), std::nullopt);  // a folder is no file
  EXPECT_FALSE(error.empty());

  // Writing does not create the parent folders; MakeFolders has to come first.
  EXPECT_NE(Files::WriteText(At("no/such/folder/f.txt"), "x"), "");
  EXPECT_NE(Files::Rename(At("missing.txt"), At("other.txt")), "");
  EXPECT_EQ(Files::Delete(At("missing.txt")), "");  // nothing to delete is no failure
}

TEST_F(FilesTest, RenameReplacesAnExistingFile) {
  ASSERT_EQ(Files::WriteText(At("new"), "new"), "");
  ASSERT_EQ(Files::WriteText(At("old"), "old"), "");
  ASSERT_EQ(Files::Rename(At("new"), At("old")), "");
  EXPECT_EQ(Files::ReadText(At("old")), "new");
  EXPECT_FALSE(Files::Exists(At("new")));
}

TEST_F(FilesTest, FoldersAreMadeRecursivelyAndListedSorted) {
  ASSERT_EQ(Files::MakeFolders(At("a/b/c")), "");
  ASSERT_EQ(Files::MakeFolders(At("a/b/c")), "");  // already there
  EXPECT_TRUE(Files::IsDirectory(At("a/b/c")));
  // Written out of order on purpose. The sort goes by byte value, so "C.txt" comes before "a.txt",
  // and the subfolder b is left out of the list.
  for (const char* name : {"b.txt", "a.txt", "C.txt"}) ASSERT_EQ(Files::WriteText(At(std::string("a/") + name), name), "");

  EXPECT_EQ(Files::List(At("a")), (std::vector<std::string>{"C.txt", "a.txt", "b.txt"}));  // files only

  std::string error;
  EXPECT_TRUE(Files::List(At("nowhere"), &error).empty());
  EXPECT_FALSE(error.empty());
  // A regular file in the way is a failure both as a parent and as the last part of the path,
  // unlike a folder that already exists.
  EXPECT_NE(Files::MakeFolders(At("a/a.txt/sub")), "");
  EXPECT_NE(Files::MakeFolders(At("a/a.txt")), "");

  ASSERT_EQ(Files::Delete(At("a/a.txt")), "");
  EXPECT_FALSE(Files::Exists(At("a/a.txt")));
}

TEST_F(FilesTest, MovingAsideNeverReplacesAnEarlierCopy) {
  // Save.dat has to be written anew in each pass because MoveAside takes it away. The three passes
  // end up at ".corrupt", ".corrupt.1" and ".corrupt.2", and movedTo reports the name that was
  // chosen.
  for (const char* content : {"first", "second", "third"}) {
    ASSERT_EQ(Files::WriteText(At("Save.dat"), content), "");
    std::string movedTo;
    ASSERT_EQ(Files::MoveAside(At("Save.dat"), ".corrupt", movedTo), "");
    EXPECT_EQ(Files::ReadText(movedTo), content);
  }
  EXPECT_EQ(Files::List(ctx_.TempDir()),
            (std::vector<std::string>{"Save.dat.corrupt", "Save.dat.corrupt.1", "Save.dat.corrupt.2"}));
  EXPECT_EQ(Files::ReadText(At("Save.dat.corrupt")), "first");
  std::string movedTo;
  EXPECT_NE(Files::MoveAside(At("missing"), ".corrupt", movedTo), "");
}

TEST_F(FilesTest, LinksAreFollowedToTheirEnd) {
  ASSERT_EQ(Files::MakeFolders(At("d")), "");
  ASSERT_EQ(Files::WriteText(At("d/real"), "x"), "");
  std::filesystem::create_symlink("d/real", At("one"));        // relative to the link's folder
  std::filesystem::create_symlink(At("one"), At("two"));       // absolute, to another link
  std::filesystem::create_symlink("../nowhere", At("d/dangling"));
  // Two steps: "two" leads to "one", whose target "d/real" is then read relative to the folder
  // that holds "one".
  EXPECT_EQ(Files::FollowLinks(At("two")), At("d/real"));
  EXPECT_EQ(Files::FollowLinks(At("d/real")), At("d/real"));
  // The target is joined to the link's folder as it stands, so the ".." stays in the result, and a
  // path that does not exist is still returned.
  EXPECT_EQ(Files::FollowLinks(At("d/dangling")), At("d/../nowhere"));
  EXPECT_TRUE(Files::Missing(At("d/dangling")));
  EXPECT_FALSE(Files::Missing(At("two")));
}

TEST(FilesPaths, JoinAndParent) {
  struct Join {
    const char* a;
    const char* b;
    const char* joined;
  };
  // One slash joins the parts however many they bring: "a//" and "//b/c" give "a/b/c". An empty
  // side adds no slash, and ".." is not resolved.
  const Join joins[] = {
      {"a", "b", "a/b"},   {"a/", "b", "a/b"},   {"a", "/b", "a/b"},    {"a//", "//b/c", "a/b/c"},
      {"", "b", "b"},      {"a", "", "a"},       {"/", "b", "/b"},      {"/data", "../x", "/data/../x"},
  };
  for (const auto& j : joins) EXPECT_EQ(Files::Join(j.a, j.b), j.joined) << j.a << " + " << j.b;

  struct Parent {
    const char* path;
    const char* parent;
  };
  // A bare name has "." as its parent, a file in the root keeps "/", and a trailing slash is
  // dropped before the last part is cut off.
  const Parent parents[] = {{"/a/b/c.json", "/a/b"}, {"c.json", "."}, {"/c.json", "/"}, {"a/b/", "a"}};
  for (const auto& p : parents) EXPECT_EQ(Files::Parent(p.path), p.parent) << p.path;
}

}  // namespace
