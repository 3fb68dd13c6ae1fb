/*
 * Runs the built game as a child process to check what only a real process can show: its end on a
 * signal, on a closed error stream and on a bad data folder. Program forks and starts the game and
 * keeps the read end of its standard error; the tests then follow the log file or that pipe, and
 * Wait collects how it ended. Each test works in its context's temporary folder.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

#include "engine/platform/Files.h"
#include "tests/support/GameTestContext.h"

namespace {

using engine::Files;

// The game program in a process of its own, its standard error on a pipe.
class Program {
 public:
  explicit Program(std::vector<std::string> args) {
    int fds[2];
    if (::pipe(fds) != 0) return;
    pid_ = ::fork();
    if (pid_ == 0) {
      ::dup2(fds[1], STDERR_FILENO);
      ::close(fds[0]);
      ::close(fds[1]);
      // The pointers lead into program and args, which must stay alive and unchanged until execv;
      // the null at the end tells it where the list stops.
      std::vector<char*> argv;
      std::string program = DUZ_GAME_PROGRAM;
      argv.push_back(program.data());
      for (auto& a : args) argv.push_back(a.data());
      argv.push_back(nullptr);
      ::execv(program.c_str(), argv.data());
      ::_exit(127);
    }
    ::close(fds[1]);
    stderr_ = fds[0];
  }
  ~Program() {
    CloseStderr();
    // If the pipe or fork failed, pid_ is -1, and kill with -1 would signal every process this
    // user may signal. After Wait the number may already belong to another process, so waited_
    // rules that out too.
    if (pid_ > 0 && !waited_) {
      ::kill(pid_, SIGKILL);
      ::waitpid(pid_, nullptr, 0);
    }
  }

  pid_t pid() const { return pid_; }
  // The first line the program writes to standard error.
  std::string ReadLine() {
    std::string line;
    char c;
    while (::read(stderr_, &c, 1) == 1 && c != '\n') line += c;
    return line;
  }
  // Reads until end of file, which comes only once every write end is closed. That is why the
  // constructor closes the parent's copy.
  std::string ReadAll() {
    std::string text;
    char buf[4096];
    for (ssize_t n; (n = ::read(stderr_, buf, sizeof buf)) > 0;) text.append(buf, static_cast<std::size_t>(n));
    return text;
  }
  void CloseStderr() {
    if (stderr_ >= 0) ::close(stderr_);
    // The mark lets the destructor call this again without closing a descriptor number that has
    // since been reused.
    stderr_ = -1;
  }
  int Wait() {
    int status = 0;
    ::waitpid(pid_, &status, 0);
    waited_ = true;
    return status;
  }

 private:
  pid_t pid_ = -1;
  int stderr_ = -1;
  bool waited_ = false;
};

// Waits (with a generous guard against a hung program, not a timing check) until `file`
// holds `text`.
bool WaitForText(const std::string& file, const std::string& text) {
  // 3000 tries with 10 ms between them give up after about 30 seconds.
  for (int i = 0; i < 3000; ++i) {
    if (Files::ReadText(file).value_or("").find(text) != std::string::npos) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return false;
}

int Count(const std::string& text, const std::string& what) {
  int n = 0;
  for (auto at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
  return n;
}

class ProgramTest : public ::testing::Test {
 protected:
  std::string At(const std::string& name) { return Files::Join(ctx_.TempDir(), name); }
  duz::test::GameTestContext ctx_;
};

TEST_F(ProgramTest, StopSignalsAndAClosedTerminalQuitCleanlyAndSave) {
  const std::pair<int, const char*> signals[] = {{SIGHUP, "hup"}, {SIGTERM, "term"}, {SIGINT, "int"}};
  for (auto [signal, name] : signals) {
    SCOPED_TRACE(name);
    std::string log = At(std::string(name) + ".log");
    Program game({"--headless", "--realtime", "--data-dir", At(name), "--log", log});
    // The first save shows that the game is up before the signal goes out, and it is the first of
    // the two writes counted below.
    ASSERT_TRUE(WaitForText(log, "Writing save data to disk..."));
    ::kill(game.pid(), signal);
    int status = game.Wait();
    ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
    EXPECT_EQ(WEXITSTATUS(status), 0);
    std::string text = Files::ReadText(log).value_or("");
    EXPECT_EQ(Count(text, "Writing save data to disk..."), 2) << text;  // the first run's, and at the quit
    EXPECT_NE(text.find("clean quit"), std::string::npos);
  }
}

TEST_F(ProgramTest, AReaderOfTheLogThatGoesAwayIsNoReasonToStop) {
  std::string log = At("run.log");
  Program game({"--headless", "--realtime", "--seconds", "1", "--data-dir", At("data"), "--log", log});
  EXPECT_FALSE(game.ReadLine().empty());
  // With no reader left, a write to the pipe raises SIGPIPE, which ends a process by default; the
  // exit check below would then report that signal.
  game.CloseStderr();  // as `| head -1` does
  int status = game.Wait();
  ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
  EXPECT_EQ(WEXITSTATUS(status), 0);
  std::string text = Files::ReadText(log).value_or("");
  EXPECT_EQ(Count(text, "Writing save data to disk..."), 2) << text;
}

TEST_F(ProgramTest, AnUnusableDataFolderEndsTheRunWithOneLine) {
  // A plain file stands where the data folder's parent should be, so creating the folder must fail
  // whoever runs the test.
  ASSERT_EQ(Files::WriteText(At("file"), "x"), "");
  Program game({"--headless", "--frames", "5", "--data-dir", At("file/data")});
  // The pipe is drained before the wait, since a child blocked on a full pipe would never exit.
  std::string text = game.ReadAll();
  int status = game.Wait();
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 1);
  EXPECT_EQ(Count(text, "\n"), 1) << text;
  EXPECT_NE(text.find("the data folder cannot be used: cannot create folder " + At("file/data")), std::string::npos)
      << text;
  EXPECT_NE(text.find("Not a directory"), std::string::npos) << text;
  EXPECT_FALSE(std::filesystem::exists(At("file/data")));
}

}  // namespace
