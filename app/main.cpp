#include <csignal>
#include <cstdio>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/Runner.h"

namespace {
extern "C" void OnSignal(int) { app::RequestStop(); }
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
  std::signal(SIGINT, OnSignal);
  std::signal(SIGTERM, OnSignal);
  return app::Run(*options);
}
