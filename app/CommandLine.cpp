#include "app/CommandLine.h"

#include <functional>

#include "engine/core/Invariant.h"
#include "engine/platform/Reachability.h"

namespace app {

namespace {
struct OptionSpec {
  const char* name;
  const char* argument;  // nullptr for a switch
  const char* help;
  std::function<bool(Options&, const std::string&)> apply;
};

// "[FORMAT=]NUMBER" with the number inside [low, high].
bool ParseAdFormatValue(const std::string& text, double low, double high, std::vector<AdFormatValue>& out) {
  AdFormatValue v;
  std::string number = text;
  if (auto eq = text.find('='); eq != std::string::npos) {
    v.format = engine::MaxAdFormats::FromOptionName(text.substr(0, eq));
    if (!v.format) return false;
    number = text.substr(eq + 1);
  }
  if (!engine::Invariant::TryParseDouble(number, v.value) || v.value < low || v.value > high) return false;
  out.push_back(v);
  return true;
}

const std::vector<OptionSpec>& Specs() {
  static const std::vector<OptionSpec> specs = {
      {"--help", nullptr, "show this text", [](Options& o, const std::string&) { return o.help = true; }},
      {"--headless", nullptr, "no window: null renderer and null audio (also when no display is there)",
       [](Options& o, const std::string&) { return o.headless = true; }},
      {"--realtime", nullptr, "headless: keep to real time instead of running as fast as possible",
       [](Options& o, const std::string&) { return o.realtime = true; }},
      {"--mute", nullptr, "no sound: null audio in a window too",
       [](Options& o, const std::string&) { return o.mute = true; }},
      {"--frames", "N", "stop after N frames",
       [](Options& o, const std::string& v) {
         std::int64_t n;
         if (!engine::Invariant::TryParseLong(v, n) || n < 0) return false;
         o.frames = n;
         return true;
       }},
      {"--seconds", "S", "stop after S seconds of game time",
       [](Options& o, const std::string& v) {
         double s;
         if (!engine::Invariant::TryParseDouble(v, s) || s < 0) return false;
         o.seconds = s;
         return true;
       }},
      {"--data-dir", "DIR", "persistent data folder (default $XDG_DATA_HOME/duzuvorodurid)",
       [](Options& o, const std::string& v) {
         if (v.empty()) return false;
         o.dataDir = v;
         return true;
       }},
      {"--log", "FILE", "also write the log to FILE",
       [](Options& o, const std::string& v) {
         if (v.empty()) return false;
         o.logFile = v;
         return true;
       }},
      {"--platform", "android|ios", "the phone platform to behave as (default android)",
       [](Options& o, const std::string& v) {
         if (v != "android" && v != "ios") return false;
         o.platform = v;
         return true;
       }},
      {"--seed", "N", "seed of the global random generator (default: from the clock)",
       [](Options& o, const std::string& v) {
         std::int64_t n;
         if (!engine::Invariant::TryParseLong(v, n) || n < 0 || n > 0xFFFFFFFFll) return false;
         o.seed = static_cast<std::uint32_t>(n);
         return true;
       }},
      {"--ad-fill", "[FORMAT=]RATE",
       "chance 0..1 that an ad load fills, for banner|interstitial|rewarded|mrec or all (repeatable)",
       [](Options& o, const std::string& v) { return ParseAdFormatValue(v, 0.0, 1.0, o.adFill); }},
      {"--ad-latency", "[FORMAT=]SECONDS", "seconds an ad load takes, for one format or all (repeatable)",
       [](Options& o, const std::string& v) { return ParseAdFormatValue(v, 0.0, 3600.0, o.adLatency); }},
      {"--reachability", "none|carrier|wifi", "the network the device reports (default wifi)",
       [](Options& o, const std::string& v) {
         o.reachability = engine::Reachability::Parse(v);
         return o.reachability.has_value();
       }},
  };
  return specs;
}
}  // namespace

std::optional<Options> ParseCommandLine(const std::vector<std::string>& args, std::string& error) {
  Options o;
  for (std::size_t i = 0; i < args.size(); ++i) {
    std::string arg = args[i];
    std::string value;
    bool hasInlineValue = false;
    if (auto eq = arg.find('='); arg.rfind("--", 0) == 0 && eq != std::string::npos) {
      value = arg.substr(eq + 1);
      arg = arg.substr(0, eq);
      hasInlineValue = true;
    }
    const OptionSpec* spec = nullptr;
    for (auto& s : Specs()) {
      if (arg == s.name) spec = &s;
    }
    if (!spec) {
      error = "unknown option: " + args[i];
      return std::nullopt;
    }
    if (spec->argument && !hasInlineValue) {
      if (i + 1 >= args.size()) {
        error = arg + " needs " + spec->argument;
        return std::nullopt;
      }
      value = args[++i];
    }
    if (!spec->argument && hasInlineValue) {
      error = arg + " takes no value";
      return std::nullopt;
    }
    if (!spec->apply(o, value)) {
      error = "bad value for " + arg + ": " + value;
      return std::nullopt;
    }
  }
  return o;
}

std::string HelpText() {
  std::string text = "usage: duzuvorodurid [options]\n\noptions:\n";
  for (auto& s : Specs()) {
    std::string left = std::string("  ") + s.name + (s.argument ? std::string(" ") + s.argument : "");
    if (left.size() < 36) left.resize(36, ' ');
    text += left + " " + s.help + "\n";
  }
  return text;
}

}  // namespace app
