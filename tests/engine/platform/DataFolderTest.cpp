/*
 * Checks how the data folder is chosen, created and published. A table drives Resolve with an
 * explicit override, XDG_DATA_HOME and HOME, while the later tests run Initialize on real folders
 * below a context's temporary one. EnvVar swaps process-wide variables for one scope, so a case
 * can't leak into the next. Initialize reports trouble either in the log or through a string the
 * caller passes, and both ways are covered.
 */
#include "engine/platform/DataFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include <unistd.h>

#include "engine/core/Application.h"
#include "engine/platform/Files.h"
#include "tests/support/GameTestContext.h"

namespace {

using engine::DataFolder;
using engine::Files;

// Sets or clears an environment variable for its lifetime.
class EnvVar {
 public:
  // The old value is copied into a string because setenv may invalidate the pointer getenv
  // returned. The name is kept as a bare pointer, so it must outlive this object, as a literal
  // does.
  EnvVar(const char* name, const char* value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    if (value) {
      ::setenv(name, value, 1);
    } else {
      ::unsetenv(name);
    }
  }
  ~EnvVar() {
    if (old_) {
      ::setenv(name_, old_->c_str(), 1);
    } else {
      ::unsetenv(name_);
    }
  }
  EnvVar(const EnvVar&) = delete;
  EnvVar& operator=(const EnvVar&) = delete;

 private:
  const char* name_;
  // Empty means the variable was not set before, so the destructor removes it again instead of
  // leaving it set to an empty string.
  std::optional<std::string> old_;
};

TEST(DataFolder, ResolvesOverrideThenXdgThenHome) {
  struct Case {
    const char* name;
    std::optional<std::string> override;
    const char* xdg;
    const char* home;
    std::string expected;
  };
  const Case cases[] = {
      {"override wins", "/tmp/given/", "/xdg", "/home/p", "/tmp/given"},
      {"override is normalised", "/tmp/a/./b/../c", "/xdg", "/home/p", "/tmp/a/c"},
      {"xdg", std::nullopt, "/xdg/data", "/home/p", "/xdg/data/duzuvorodurid"},
      {"empty override is none", std::string(), "/xdg/data", "/home/p", "/xdg/data/duzuvorodurid"},
      {"relative xdg is ignored", std::nullopt, "rel/data", "/home/p", "/home/p/.local/share/duzuvorodurid"},
      {"empty xdg is ignored", std::nullopt, "", "/home/p", "/home/p/.local/share/duzuvorodurid"},
      {"home", std::nullopt, nullptr, "/home/p/", "/home/p/.local/share/duzuvorodurid"},
  };
  for (const auto& c : cases) {
    // A null value unsets the variable, which is a different case from the empty string in the
    // "empty xdg" row.
    EnvVar xdg("XDG_DATA_HOME", c.xdg);
    EnvVar home("HOME", c.home);
    EXPECT_EQ(DataFolder::Resolve(c.override), c.expected) << c.name;
  }
}

TEST(DataFolder, RelativeOverrideIsMadeAbsolute) {
  char cwd[4096];
  ASSERT_NE(::getcwd(cwd, sizeof cwd), nullptr);
  EXPECT_EQ(DataFolder::Resolve(std::string("saves")), std::string(cwd) + "/saves");
}

TEST(DataFolder, InitializeCreatesAndPublishesTheFolder) {
  duz::test::GameTestContext ctx;
  EnvVar xdg("XDG_DATA_HOME", ctx.TempDir().c_str());
  std::string folder = DataFolder::Initialize(std::nullopt);

  EXPECT_EQ(folder, ctx.TempDir() + "/duzuvorodurid");
  EXPECT_TRUE(Files::IsDirectory(folder));
  EXPECT_EQ(engine::Application::persistentDataPath(), folder);
  EXPECT_EQ(DataFolder::Path("prefs.json"), folder + "/prefs.json");
  // A leading slash does not make the name absolute: it still lands below the data folder.
  EXPECT_EQ(DataFolder::Path("/analytics/a.jsonl"), folder + "/analytics/a.jsonl");
}

TEST(DataFolder, AFolderThatCannotBeMadeIsLogged) {
  duz::test::GameTestContext ctx;
  std::string file = ctx.TempDir() + "/file";
  // A regular file can't hold a folder, so creating "/data" below it must fail.
  ASSERT_EQ(Files::WriteText(file, "x"), "");
  std::string folder = DataFolder::Initialize(file + "/data");
  // The path is published even though the folder could not be made.
  EXPECT_EQ(engine::Application::persistentDataPath(), folder);
  EXPECT_EQ(ctx.log().Count("Data folder:", true), 1);
}

TEST(DataFolder, AFolderWhereNoFileCanBeMadeIsReported) {
  duz::test::GameTestContext ctx;
  std::string file = ctx.TempDir() + "/file";
  ASSERT_EQ(Files::WriteText(file, "x"), "");
  std::string error;
  DataFolder::Initialize(file + "/data", error);
  EXPECT_NE(error.find("Not a directory"), std::string::npos) << error;

  // The same string still holds the first failure, so finding it empty afterwards shows that a
  // successful call clears it.
  DataFolder::Initialize(ctx.TempDir() + "/fine", error);
  EXPECT_EQ(error, "");
  EXPECT_EQ(Files::List(ctx.TempDir() + "/fine"), std::vector<std::string>{});
  EXPECT_EQ(ctx.log().Count("Data folder:", true), 0);
}

}  // namespace
