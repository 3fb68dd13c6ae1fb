/*
 * Checks reading, writing and deleting of text files in a temporary folder, including what happens
 * when a file or its folder is missing.
 */
#include "core/utilities/FileIO.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/platform/Files.h"
#include "tests/support/GameTestContext.h"

namespace {

using RuzaduVaved::Utilities::FileIO;

TEST(FileIO, MissingFilesReadAsNothing) {
  duz::test::GameTestContext ctx;
  std::string path = ctx.TempDir() + "/missing.txt";
  EXPECT_FALSE(FileIO::ReadFile(path).has_value());
  EXPECT_TRUE(FileIO::ReadAllLines(path).empty());
  // The folder exists, but a folder does not count as a file.
  EXPECT_FALSE(FileIO::FileExists(ctx.TempDir()));
  // Deleting a file that is not there counts as success.
  EXPECT_TRUE(FileIO::Deletefile(path));
}

TEST(FileIO, WritesReadsAndDeletes) {
  duz::test::GameTestContext ctx;
  std::string folder = ctx.TempDir() + "/a/b";
  EXPECT_TRUE(FileIO::EnsureFolderExists(folder));
  EXPECT_TRUE(FileIO::FolderExists(folder));

  std::string path = folder + "/lines.txt";
  EXPECT_TRUE(FileIO::WriteAllLines(path, {"one", "", "tw\xC3\xB6"}));
  // Every line is written with a line feed, the last one too; reading the lines back does not turn
  // that into an extra empty line.
  EXPECT_EQ(FileIO::ReadFile(path), "one\n\ntw\xC3\xB6\n");
  EXPECT_EQ(FileIO::ReadAllLines(path), (std::vector<std::string>{"one", "", "tw\xC3\xB6"}));

  // The literal is split because the hex escape would otherwise take in the following "a". The
  // byte order mark is dropped on reading, while line ends stay as they are; only ReadAllLines
  // splits at them, including a lone carriage return.
  EXPECT_TRUE(FileIO::WriteFile(path, "\xEF\xBB\xBF" "a\r\nb\rc"));
  EXPECT_EQ(FileIO::ReadFile(path), "a\r\nb\rc");
  EXPECT_EQ(FileIO::ReadAllLines(path), (std::vector<std::string>{"a", "b", "c"}));

  EXPECT_TRUE(FileIO::Deletefile(path));
  EXPECT_FALSE(FileIO::FileExists(path));
}

TEST(FileIO, AFailedWriteSaysSo) {
  duz::test::GameTestContext ctx;
  // Writing does not create missing folders, so the caller has to do that first.
  EXPECT_FALSE(FileIO::WriteFile(ctx.TempDir() + "/no/such/folder/file.txt", "x"));
  EXPECT_TRUE(ctx.log().Has("FileIO: writing", true));
}

}  // namespace
