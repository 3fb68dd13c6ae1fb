#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace app {

struct Options {
  bool help = false;
  bool headless = false;
  bool realtime = false;
  std::optional<std::int64_t> frames;
  std::optional<double> seconds;
  std::optional<std::string> dataDir;
  std::optional<std::string> logFile;
  std::string platform = "android";
  std::optional<std::uint32_t> seed;
  std::optional<std::string> backend;
};

// Parses the program's arguments. On a bad argument returns nothing and sets `error`.
std::optional<Options> ParseCommandLine(const std::vector<std::string>& args, std::string& error);
std::string HelpText();

}  // namespace app
