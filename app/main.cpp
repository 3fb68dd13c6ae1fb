#include <csignal>
#include <cstdio>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/Runner.h"

namespace {
extern "C" void OnSignal(int) { app::RequestStop(); }

// Interrupt, terminate and a closed terminal all end the run cleanly, so the save is written.
// A log reader that went away (a pipe into head) is no reason to stop: writes just fail.
void InstallSignalHandlers() {
  struct sigaction stop {};
  stop.sa_handler = OnSignal;
  sigemptyset(&stop.sa_mask);
  stop.sa_flags = SA_RESTART;
  for (int signal : {SIGINT, SIGTERM, SIGHUP}) sigaction(signal, &stop, nullptr);
  struct sigaction ignore {};
  ignore.sa_handler = SIG_IGN;
  sigemptyset(&ignore.sa_mask);
  sigaction(SIGPIPE, &ignore, nullptr);
}
}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  std::string error;
  auto options = app::ParseCommandLine(args, error);
  if (!options) {
    std::fprintf(stderr, "duzuvorodurid: %s\n\n%s", error.c_str(), app::HelpText().c_str());
    return 2;
  }
  if (options->help) {
    std::printf("%s", app::HelpText().c_str());
    return 0;
  }
  InstallSignalHandlers();
  return app::Run(*options);
}
