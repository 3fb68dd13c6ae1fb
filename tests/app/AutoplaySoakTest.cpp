#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <csignal>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <random>
#include <regex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

#include <nlohmann/json.hpp>

#include "character/upgrades/UpgradeableObject.h"
#include "core/save/SaveService.h"
#include "engine/core/Application.h"
#include "tests/support/ScratchFolder.h"
#include "tools/backend-server/BackendServer.h"
#include "tools/backend-server/ServerState.h"

namespace {

using RuzaduVaved::SaveSystem::SaveService;

// The game program in a process of its own, quiet on its standard streams; its log in a file.
class Program {
 public:
  explicit Program(std::vector<std::string> args) {
    pid_ = ::fork();
    if (pid_ == 0) {
      std::freopen("/dev/null", "w", stderr);
      std::freopen("/dev/null", "w", stdout);
      std::vector<char*> argv;
      std::string program = DUZ_GAME_PROGRAM;
      argv.push_back(program.data());
      for (auto& a : args) argv.push_back(a.data());
      argv.push_back(nullptr);
      ::execv(program.c_str(), argv.data());
      ::_exit(127);
    }
  }
  ~Program() {
    if (pid_ > 0 && !waited_) Kill();
  }
  // The exit code, or -signal.
  int Wait() {
    int status = 0;
    ::waitpid(pid_, &status, 0);
    waited_ = true;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
  }
  int Kill() {
    ::kill(pid_, SIGKILL);
    return Wait();
  }

 private:
  pid_t pid_ = -1;
  bool waited_ = false;
};

std::vector<std::string> Lines(const std::string& path) {
  std::ifstream in(path);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// The frame number that starts a log line.
long long FrameOf(const std::string& line) {
  long long frame = 0;
  size_t i = 0;
  for (; i < line.size() && std::isdigit(static_cast<unsigned char>(line[i])); ++i) frame = frame * 10 + (line[i] - '0');
  return i > 0 && i < line.size() && line[i] == ' ' ? frame : -1;
}

long long Digits(const std::string& text) {
  long long n = 0;
  for (char c : text) {
    if (std::isdigit(static_cast<unsigned char>(c))) n = n * 10 + (c - '0');
  }
  return n;
}

// What the bot's log says: the levels it played, the home screens it saw and what it bought.
struct BotLog {
  struct Home {
    int level = 0;  // the label's number: the saved level number + 1
    long long money = 0;
  };
  int played = 0;
  std::vector<Home> homes;
  std::vector<std::string> bought;  // the items, by the game's line that names them
  int boughtByBot = 0;
  std::vector<std::string> errors;

  static BotLog Read(const std::string& path) {
    static const std::regex home(R"(autoplay: level (\d+) at home, money (\S+)$)");
    static const std::regex result(R"(autoplay: level \d+ (won|failed)$)");
    static const std::regex item(R"(Outfit: bought (\S+) for )");
    BotLog log;
    std::smatch m;
    for (const std::string& line : Lines(path)) {
      if (line.find(" error ") != std::string::npos) log.errors.push_back(line);
      if (std::regex_search(line, m, home)) log.homes.push_back({std::stoi(m[1]), Digits(m[2])});
      if (std::regex_search(line, m, result)) ++log.played;
      if (std::regex_search(line, m, item)) log.bought.push_back(m[1]);
      if (line.find("autoplay: bought with ") != std::string::npos) ++log.boughtByBot;
    }
    return log;
  }
};

// The save file of a data folder, read as the next start of the game reads it.
struct Saved {
  int level = -1;
  double money = -1;
};

Saved ReadSave(const std::string& dataDir) {
  SaveService::ResetForTests();
  engine::Application::SetPersistentDataPath(dataDir);
  SaveService::Read();
  Saved saved{SaveService::Get<std::int32_t>("Zorvik.LevelService.CurrentLevelNumber", -1),
              SaveService::Get<double>("Zorvik.CurrencyService.Currencies.Money", -1.0)};
  return saved;
}

bool Owned(const std::string& id) {
  RuzaduVaved::UpgradeSystem::UpgradeableObject item;
  item.objectID = id;
  return item.IsUnlocked();
}

class AutoplaySoak : public ::testing::Test {
 protected:
  void SetUp() override {
    // Apart from every other build tree's and test process's runs of this test.
    scratch = std::make_unique<duz::test::ScratchFolder>();
    root = scratch->path();
    std::filesystem::create_directories(root + "/backend");
    std::ifstream in(std::string(DUZ_SOURCE_DIR) + "/tools/backend-server/local-config.json");
    backend_server::ServerConfig config;
    std::string error;
    ASSERT_TRUE(backend_server::ServerConfig::FromJson(nlohmann::ordered_json::parse(in), config, error)) << error;
    backend_server::ServerOptions options;
    options.dataDir = root + "/backend";
    server = std::make_unique<backend_server::BackendServer>(std::move(config), options);
    ASSERT_TRUE(server->Start(error)) << error;
  }
  void TearDown() override {
    if (server) server->Stop();
    scratch.reset();
    SaveService::ResetForTests();
    engine::Application::ResetForTests();
  }

  // Without a back-end the client answers offline at once and the run goes at the test clock's
  // pace; with one it keeps to real time.
  std::vector<std::string> Args(const std::string& log, std::vector<std::string> more, bool withBackend = false) const {
    std::vector<std::string> args = {"--headless", "--autoplay", "--data-dir", root + "/data", "--log", log};
    if (withBackend) args.insert(args.end(), {"--backend", server->url()});
    args.insert(args.end(), more.begin(), more.end());
    return args;
  }

  std::unique_ptr<duz::test::ScratchFolder> scratch;
  std::string root;
  std::unique_ptr<backend_server::BackendServer> server;
};

// Thirty levels on the test clock: the save afterwards holds the level, money and outfit the bot's
// log reads off the screen. Then a run against the local back-end killed at a random frame, and
// a run after it: what was saved before the kill is all there.
TEST_F(AutoplaySoak, ThirtyLevelsAreSavedAsTheBotSawThemAndAKillLosesNothingSaved) {
  std::string first = root + "/first.log";
  Program run(Args(first, {"--seed", "11", "--autoplay-levels", "30", "--seconds", "3600"}));
  ASSERT_EQ(run.Wait(), 0);
  BotLog log = BotLog::Read(first);
  EXPECT_TRUE(log.errors.empty()) << log.errors.front();
  ASSERT_GE(log.played, 30);
  ASSERT_FALSE(log.homes.empty());
  Saved saved = ReadSave(root + "/data");
  EXPECT_EQ(saved.level + 1, log.homes.back().level);
  EXPECT_EQ(static_cast<long long>(saved.money), log.homes.back().money);
  EXPECT_GT(log.boughtByBot, 0) << "thirty levels pay for some outfit";
  EXPECT_EQ(static_cast<int>(log.bought.size()), log.boughtByBot);
  for (const std::string& id : log.bought) EXPECT_TRUE(Owned(id)) << id;

  std::mt19937 random(std::random_device{}());
  long long killAt = std::uniform_int_distribution<long long>(200, 1500)(random);
  std::string killed = root + "/killed.log";
  {
    Program doomed(Args(killed, {"--seed", "12", "--seconds", "3600"}, true));
    auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(5);
    long long frame = 0;
    while (frame < killAt && std::chrono::steady_clock::now() < deadline) {
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
      std::vector<std::string> lines = Lines(killed);
      if (!lines.empty()) frame = std::max(frame, FrameOf(lines.back()));
    }
    ASSERT_EQ(doomed.Kill(), -SIGKILL) << "killed at frame " << frame;
  }
  Saved afterKill = ReadSave(root + "/data");
  EXPECT_GE(afterKill.level, saved.level) << "killed near frame " << killAt;
  EXPECT_GE(afterKill.money, 0.0);
  for (const std::string& id : log.bought) EXPECT_TRUE(Owned(id)) << id;

  std::string again = root + "/again.log";
  Program restart(Args(again, {"--seed", "13", "--autoplay-levels", "1", "--seconds", "600"}));
  ASSERT_EQ(restart.Wait(), 0);
  BotLog next = BotLog::Read(again);
  EXPECT_TRUE(next.errors.empty()) << next.errors.front();
  ASSERT_FALSE(next.homes.empty());
  EXPECT_EQ(next.homes.front().level, afterKill.level + 1);
  EXPECT_EQ(next.homes.front().money, static_cast<long long>(afterKill.money));
}

}  // namespace
