/*
 * Checks the command line parser and, through it, whole headless runs in this process. Arguments
 * go into ParseCommandLine, which gives back options or an empty result with a reason in the error
 * string, and the options then go to app::Run. The run tests judge a run by its exit code, its
 * captured log and the files in a scratch folder. Run leaves its settings in the static
 * Application, so those tests end with ResetForTests to keep them from the next one.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "BuildPaths.h"

#include "app/CommandLine.h"
#include "app/Runner.h"
#include "engine/core/Application.h"
#include "engine/platform/Files.h"
#include "engine/render/Texture2D.h"
#include "tests/support/LogCapture.h"
#include "tests/support/ScratchFolder.h"

using app::ParseCommandLine;

TEST(CommandLine, AcceptsTheOptionsAndRejectsBadValues) {
  struct Case {
    std::vector<std::string> args;
    bool ok;
  };
  // Many rows sit just past a limit: the largest seed is 4294967295, so 4294967296 fails, and port
  // 65535 is the last, so 65536 fails as 0 does. An option's value may not be the next option, so
  // --log followed by --headless fails, while the form with an equals sign takes even a value that
  // starts with dashes. A switch such as --mute takes no value at all.
  const Case cases[] = {
      {{}, true},
      {{"--headless", "--frames", "120", "--seed=7", "--platform", "ios"}, true},
      {{"--seconds", "2.5", "--data-dir", "/tmp/d", "--log", "/tmp/l"}, true},
      {{"--frames"}, false},
      {{"--frames", "-1"}, false},
      {{"--frames", "12x"}, false},
      {{"--platform", "windows"}, false},
      {{"--headless=yes"}, false},
      {{"--mute"}, true},
      {{"--mute=1"}, false},
      {{"--bogus"}, false},
      {{"--seed", "4294967296"}, false},
      {{"--ad-fill", "0.5", "--ad-fill=rewarded=0", "--ad-latency", "interstitial=2.5"}, true},
      {{"--ad-fill", "1.5"}, false},
      {{"--ad-fill", "video=0.5"}, false},
      {{"--ad-fill", "banner="}, false},
      {{"--ad-latency", "-1"}, false},
      {{"--reachability", "carrier"}, true},
      {{"--reachability", "5g"}, false},
      {{"--screenshot", "shot.png", "--frames", "30"}, true},
      {{"--screenshot"}, false},
      {{"--screenshot-every", "10", "shots"}, true},
      {{"--screenshot-every", "10"}, false},
      {{"--screenshot-every", "0", "shots"}, false},
      {{"--screenshot-every=10", "shots"}, false},
      {{"--backend", "http://127.0.0.1:8080"}, true},
      {{"--backend", "https://backend.example:443/v1"}, true},
      {{"--backend", "ftp://127.0.0.1"}, false},
      {{"--backend", "http://a b"}, false},
      {{"--backend", "http://:8080"}, false},
      {{"--backend", "http://127.0.0.1:0"}, false},
      {{"--backend", "http://127.0.0.1:65536"}, false},
      {{"--backend", "http://127.0.0.1:80x"}, false},
      {{"--backend", "http://user@host:80"}, false},
      {{"--frames", "0"}, false},
      {{"-h"}, true},
      {{"--ad-fill", "all=0.25", "--ad-latency", "all=2"}, true},
      {{"--ad-fill", "every=0.25"}, false},
      {{"--screenshot", "--frames", "3"}, false},
      {{"--log", "--headless"}, false},
      {{"--log=--odd-but-explicit"}, true},
      {{"--autoplay", "--autoplay-seed", "5", "--autoplay-skill", "0.3"}, true},
      {{"--autoplay-skill", "1.5"}, false},
      {{"--autoplay-seed", "-2"}, false},
      {{"--terms-dismiss", "2"}, true},
      {{"--terms-dismiss", "-1"}, false},
      {{"--terms-dismiss", "1001"}, false},
  };
  for (const auto& c : cases) {
    std::string error;
    auto o = ParseCommandLine(c.args, error);
    EXPECT_EQ(o.has_value(), c.ok) << testing::PrintToString(c.args) << " " << error;
    // A refusal without a reason would leave the user with nothing to go on, so the message is
    // checked for every bad row.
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

  // A repeated option adds an entry in the order given and does not replace the earlier one. The
  // bare 0.5 has no format, so it stands for all of them, and rewarded=0 names its own.
  o = ParseCommandLine({"--ad-fill", "0.5", "--ad-fill=rewarded=0", "--reachability", "wifi"}, error);
  ASSERT_TRUE(o);
  ASSERT_EQ(o->adFill.size(), 2u);
  EXPECT_FALSE(o->adFill[0].format);
  EXPECT_EQ(o->adFill[0].value, 0.5);
  EXPECT_EQ(o->adFill[1].format, engine::MaxAdFormat::Rewarded);
  EXPECT_EQ(o->adFill[1].value, 0.0);
  EXPECT_EQ(o->reachability, engine::NetworkReachability::ReachableViaLocalAreaNetwork);
  EXPECT_TRUE(ParseCommandLine({"-h"}, error)->help);
  // The word all gives the same empty format as a bare number.
  o = ParseCommandLine({"--ad-fill", "all=0.25"}, error);
  ASSERT_TRUE(o);
  EXPECT_FALSE(o->adFill[0].format);
  EXPECT_EQ(o->adFill[0].value, 0.25);

  // Errors say what was wrong and what is allowed.
  const std::pair<std::vector<std::string>, std::string> errors[] = {
      {{"--screenshot-every", "5", "--frames", "3"}, "--screenshot-every needs K DIR"},
      {{"--frames", "0"}, "bad value for --frames: 0 (allowed: a whole number of at least 1)"},
      {{"--seed", "-3"}, "bad value for --seed: -3 (allowed: a whole number from 0 to 4294967295)"},
      {{"--backend", "http://127.0.0.1:70000"},
       "bad value for --backend: http://127.0.0.1:70000 (allowed: http://HOST:PORT or https://HOST:PORT, with a port "
       "from 1 to 65535)"},
  };
  // The error string is shared by all these calls and compared whole, so a failed parse must
  // replace the old text and not add to it.
  for (const auto& [args, message] : errors) {
    EXPECT_FALSE(ParseCommandLine(args, error));
    EXPECT_EQ(error, message);
  }

  // This option takes two words, the interval and the folder, and parsing must go on after both of
  // them: the --screenshot that follows is still read as an option.
  o = ParseCommandLine({"--screenshot-every", "5", "out/dir", "--screenshot=a.png"}, error);
  ASSERT_TRUE(o);
  EXPECT_EQ(*o->screenshotEvery, 5);
  EXPECT_EQ(o->screenshotDir, "out/dir");
  EXPECT_EQ(*o->screenshot, "a.png");
  o = ParseCommandLine({"--autoplay", "--autoplay-seed", "5", "--autoplay-skill", "0.3"}, error);
  ASSERT_TRUE(o);
  EXPECT_TRUE(o->autoplay);
  EXPECT_EQ(*o->autoplaySeed, 5u);
  EXPECT_FLOAT_EQ(o->autoplaySkill, 0.3f);
  o = ParseCommandLine({"--terms-dismiss", "3"}, error);
  ASSERT_TRUE(o);
  EXPECT_EQ(o->termsDismissals, 3);
}

TEST(Runner, HeadlessRunStopsAfterItsFramesAndQuitsCleanly) {
  duz::test::LogCapture log;
  duz::test::ScratchFolder scratch;
  std::string error;
  auto o = ParseCommandLine({"--headless", "--frames", "30", "--seed", "1", "--platform", "ios", "--reachability",
                             "none", "--data-dir", scratch.At("data")},
                            error);
  ASSERT_TRUE(o);
  EXPECT_EQ(app::Run(*o), 0);
  EXPECT_TRUE(log.Has("starting (headless, ios, seed 1", true));
  EXPECT_TRUE(log.Has("clean quit after 30 frames"));
  // Both values are read after Run has returned, which works because they are static and the run
  // does not put them back.
  EXPECT_EQ(engine::Application::platform(), engine::RuntimePlatform::IPhonePlayer);
  EXPECT_EQ(engine::Application::internetReachability(), engine::NetworkReachability::NotReachable);
  engine::Application::ResetForTests();
}

// The same options run twice on one folder, so the save file is the only thing that makes the
// second start differ from the first.
TEST(Runner, TheFirstRunWritesTheSaveFileAndTheNextReadsIt) {
  duz::test::LogCapture log;
  duz::test::ScratchFolder scratch;
  std::string dir = scratch.At("data");
  std::string error;
  auto o = ParseCommandLine({"--headless", "--frames", "5", "--seed", "1", "--data-dir", dir}, error);
  ASSERT_TRUE(o);
  ASSERT_EQ(app::Run(*o), 0);
  EXPECT_TRUE(log.Has("App is running for the first time..."));
  auto text = engine::Files::ReadText(dir + "/Save.dat");
  ASSERT_TRUE(text);
  EXPECT_NE(text->find("\"$rlength\": 0"), std::string::npos);

  // Without this the first run's lines would still be there: the first-time message would fail the
  // check below, and its writes would be counted with the one at quit.
  log.Clear();
  ASSERT_EQ(app::Run(*o), 0);
  EXPECT_TRUE(log.Has("Reading save data from disk..."));
  EXPECT_FALSE(log.Has("App is running for the first time..."));
  EXPECT_EQ(log.Count("Writing save data to disk..."), 1) << "once at quit";
  engine::Application::ResetForTests();
}

TEST(Runner, HeadlessScreenshotsGoThroughAnOffscreenContextOrSaySo) {
  duz::test::LogCapture log;
  std::string error;
  duz::test::ScratchFolder scratch;
  std::string dir = scratch.At("shots");
  // The run ends at its seconds, long before frame 100: the shot is of the last frame.
  auto o = ParseCommandLine({"--headless", "--frames", "100", "--seconds", "0.06", "--screenshot", dir + "/shot.png",
                             "--screenshot-every", "2", dir + "/series", "--data-dir",
                             scratch.At("data")},
                            error);
  // The 0.06 seconds stop the run at frame 4, as steps of 1/60 second would: 3 frames make 0.05
  // and 4 make 0.067. An interval of 2 then gives pictures of frames 2 and 4 and none of frame 3.
  ASSERT_TRUE(o);
  // Only the folder of the single shot is made here; the run has to create the series folder
  // itself.
  std::filesystem::create_directories(dir);
  int code = app::Run(*o);
  // A machine may have no OpenGL to draw with, and both outcomes are accepted. What must not
  // happen is a run that reports success without its picture, so this branch wants exit code 1 and
  // no file.
  if (log.Has("no offscreen OpenGL context", true)) {
    EXPECT_EQ(code, 1);
    EXPECT_TRUE(log.Has("screenshot not written", true));
    EXPECT_FALSE(std::filesystem::exists(dir + "/shot.png"));
  } else {
    EXPECT_EQ(code, 0);
    auto shot = engine::Texture2D::LoadFromFile(dir + "/shot.png");
    ASSERT_TRUE(shot);
    EXPECT_EQ(shot->width(), 540);
    EXPECT_EQ(shot->height(), 960);
    EXPECT_TRUE(std::filesystem::exists(dir + "/series/frame-000002.png"));
    EXPECT_TRUE(std::filesystem::exists(dir + "/series/frame-000004.png"));
    EXPECT_FALSE(std::filesystem::exists(dir + "/series/frame-000003.png"));
    EXPECT_TRUE(log.Has("clean quit after 4 frames"));
  }
  engine::Application::ResetForTests();
}

TEST(CommandLine, TheReadmeListsEveryOptionOfTheHelp) {
  auto readme = engine::Files::ReadText(std::string(DUZ_SOURCE_DIR) + "/README.md");
  ASSERT_TRUE(readme);
  std::istringstream help(app::HelpText());
  int options = 0;
  for (std::string line; std::getline(help, line);) {
    // Option lines in the help start with two spaces and two dashes; the rest, such as wrapped
    // descriptions, are passed over.
    if (line.rfind("  --", 0) != 0) continue;
    // The name runs from column 2 to the next space: in "  --frames N" that space is at 10, so 8
    // characters are taken, "--frames".
    std::string name = line.substr(2, line.find(' ', 2) - 2);
    ++options;
    EXPECT_NE(readme->find("| `" + name), std::string::npos) << name << " is not in the README's table";
  }
  // If the help's layout changed so that no line matched, the loop would check nothing and pass;
  // this count makes that fail.
  EXPECT_GT(options, 10);
}
