#include <gtest/gtest.h>

#include "app/CommandLine.h"
#include "app/Runner.h"
#include "engine/core/Application.h"
#include "tests/support/LogCapture.h"

using app::ParseCommandLine;

TEST(CommandLine, AcceptsTheOptionsAndRejectsBadValues) {
  struct Case {
    std::vector<std::string> args;
    bool ok;
  };
  const Case cases[] = {
      {{}, true},
      {{"--headless", "--frames", "120", "--seed=7", "--platform", "ios"}, true},
      {{"--seconds", "2.5", "--data-dir", "/tmp/d", "--log", "/tmp/l"}, true},
      {{"--frames"}, false},
      {{"--frames", "-1"}, false},
      {{"--frames", "12x"}, false},
      {{"--platform", "windows"}, false},
      {{"--headless=yes"}, false},
      {{"--bogus"}, false},
      {{"--seed", "4294967296"}, false},
      {{"--backend", "http://127.0.0.1:8080"}, true},
      {{"--backend", "ftp://127.0.0.1"}, false},
      {{"--backend", "http://a b"}, false},
  };
  for (const auto& c : cases) {
    std::string error;
    auto o = ParseCommandLine(c.args, error);
    EXPECT_EQ(o.has_value(), c.ok) << testing::PrintToString(c.args) << " " << error;
    if (!c.ok) {
      EXPECT_FALSE(error.empty());
    }
  }
  std::string error;
  auto o = ParseCommandLine({"--headless", "--frames", "120", "--seed=7", "--platform", "ios"}, error);
  ASSERT_TRUE(o);
  EXPECT_TRUE(o->headless);
  EXPECT_EQ(*o->frames, 120);
  EXPECT_EQ(*o->seed, 7u);
  EXPECT_EQ(o->platform, "ios");
}

TEST(Runner, HeadlessRunStopsAfterItsFramesAndQuitsCleanly) {
  duz::test::LogCapture log;
  std::string error;
  auto o = ParseCommandLine({"--headless", "--frames", "30", "--seed", "1", "--platform", "ios", "--data-dir",
                             testing::TempDir() + "/runner-data"},
                            error);
  ASSERT_TRUE(o);
  EXPECT_EQ(app::Run(*o), 0);
  EXPECT_TRUE(log.Has("starting (headless, ios, seed 1", true));
  EXPECT_TRUE(log.Has("clean quit after 30 frames"));
  EXPECT_EQ(engine::Application::platform(), engine::RuntimePlatform::IPhonePlayer);
  engine::Application::ResetForTests();
}
