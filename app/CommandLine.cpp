#include "app/CommandLine.h"

#include <functional>

#include "engine/core/Invariant.h"

namespace app {

namespace {
struct OptionSpec {
  const char* name;
  const char* argument;  // nullptr for a switch
  const char* help;
  std::function<bool(Options&, const std::string&)> apply;
};

const std::vector<OptionSpec>& Specs() {
  static const std::vector<OptionSpec> specs = {
      {"--help", nullptr, "show this text", [](Options& o, const std::string&) { return o.help = true; }},
      {"--headless", nullptr, "no window: null renderer and null audio (also when no display is there)",
       [](Options& o, const std::string&) { return o.headless = true; }},
      {"--realtime", nullptr, "headless: keep to real time instead of running as fast as possible",
       [](Options& o, const std::string&) { return o.realtime = true; }},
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
      {"--backend", "URL", "the back-end server the client talks to (http://127.0.0.1:PORT); default: none, offline",
       [](Options& o, const std::string& v) {
         if (v.rfind("http://", 0) != 0 && v.rfind("https://", 0) != 0) return false;
         if (v.find_first_of(" \t\r\n") != std::string::npos) return false;
         o.backend = v;
         return true;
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
    if (left.size() < 26) left.resize(26, ' ');
    text += left + " " + s.help + "\n";
  }
  return text;
}

}  // namespace app
