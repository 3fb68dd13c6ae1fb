#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/sdk/max/MaxAdFormat.h"

namespace app {

// A value for one ad format, or for all of them when the format is not given.
struct AdFormatValue {
  std::optional<engine::MaxAdFormat> format;
  double value = 0.0;
};

struct Options {
  bool help = false;
  bool headless = false;
  bool realtime = false;
  bool mute = false;
  std::optional<std::int64_t> frames;
  std::optional<double> seconds;
  std::optional<std::string> dataDir;
  std::optional<std::string> logFile;
  std::string platform = "android";
  std::optional<std::uint32_t> seed;
  std::vector<AdFormatValue> adFill;     // in the order given
  std::vector<AdFormatValue> adLatency;  // in the order given
  std::optional<engine::NetworkReachability> reachability;
  std::optional<std::string> screenshot;
  std::optional<int> screenshotEvery;
  std::string screenshotDir;
  std::optional<std::string> backend;
  bool autoplay = false;
  std::optional<std::uint32_t> autoplaySeed;
  float autoplaySkill = 0.8f;
  // 0: the bot plays on until the run ends.
  int autoplayLevels = 0;
  // The debug panel opens on this category once the game is up.
  std::optional<std::string> debugPanel;
  std::optional<std::string> latestAppVersion;
  int termsDismissals = 0;
};

// Parses the program's arguments. On a bad argument returns nothing and sets `error`.
std::optional<Options> ParseCommandLine(const std::vector<std::string>& args, std::string& error);
std::string HelpText();

}  // namespace app
