/*
 * Turns the argument list into an Options value, driven by one table: each row pairs an option's
 * name and help with a callback that checks its words and stores them. ParseCommandLine finds the
 * row for an argument, gathers as many words as the row's argument text calls for and hands them
 * to the callback. HelpText prints the same rows, so parser and help cannot drift apart. The first
 * bad argument ends the parse with a message, and the half-filled Options is dropped.
 */
#include "app/CommandLine.h"

#include <functional>

#include "engine/core/Invariant.h"
#include "engine/platform/Reachability.h"

namespace app {

namespace {
struct OptionSpec {
  const char* name;
  // Printed in the help and also counted by ValueCount, so a space in this text changes how many
  // words the option takes.
  const char* argument;  // nullptr for a switch; one word per value
  const char* help;
  // Returns false to refuse the words. It gets exactly ValueCount of them, which is why the
  // callbacks index v[0] and v[1] unchecked.
  std::function<bool(Options&, const std::vector<std::string>&)> apply;
  // When null, the error message leaves out its "(allowed: ...)" part.
  const char* allowed = nullptr;  // what a bad value is told it may be
};

// "[FORMAT=]NUMBER" with the number inside [low, high]; the format "all" is every format.
bool ParseAdFormatValue(const std::string& text, double low, double high, std::vector<AdFormatValue>& out) {
  // The format starts empty, which means every format, and stays so for "0.5" and "all=0.5" alike.
  AdFormatValue v;
  std::string number = text;
  // "banner=0.5" splits into "banner" and "0.5"; without '=' the whole text is the number.
  if (auto eq = text.find('='); eq != std::string::npos) {
    std::string format = text.substr(0, eq);
    if (format != "all") {
      v.format = engine::MaxAdFormats::FromOptionName(format);
      if (!v.format) return false;
    }
    number = text.substr(eq + 1);
  }
  if (!engine::Invariant::TryParseDouble(number, v.value) || v.value < low || v.value > high) return false;
  // Appended, not replaced: Run applies the entries in order, so "all=0" followed by "banner=1"
  // leaves only banners filling.
  out.push_back(v);
  return true;
}

// Reads 64 bits and narrows after the range check, so 4294967296 is refused instead of wrapping to
// 0. Callers pass a freshly emplaced field, which stays set on failure; that does no harm because
// ParseCommandLine then returns no Options.
bool ParseSeed(const std::string& text, std::uint32_t& out) {
  std::int64_t n;
  if (!engine::Invariant::TryParseLong(text, n) || n < 0 || n > 0xFFFFFFFFll) return false;
  out = static_cast<std::uint32_t>(n);
  return true;
}

// "http://HOST[:PORT][/PATH]" (or https) with a host name or IPv4 address and a port 1..65535.
bool ValidBackendUrl(const std::string& url) {
  // The prefix length, 7 or 8, is where the host starts; 0 doubles as "neither scheme". The match
  // is case-sensitive.
  std::size_t start = url.rfind("http://", 0) == 0 ? 7 : url.rfind("https://", 0) == 0 ? 8 : 0;
  if (start == 0) return false;
  std::size_t end = url.find('/', start);
  std::string authority = url.substr(start, end == std::string::npos ? std::string::npos : end - start);
  std::string host = authority;
  if (auto colon = authority.rfind(':'); colon != std::string::npos) {
    host = authority.substr(0, colon);
    std::int64_t port = 0;
    std::string digits = authority.substr(colon + 1);
    // The digits are checked before the number is parsed, so a sign, a space or an empty port
    // ("host:") fails whatever the parser would accept.
    if (digits.empty() || digits.find_first_not_of("0123456789") != std::string::npos ||
        !engine::Invariant::TryParseLong(digits, port) || port < 1 || port > 65535) {
      return false;
    }
  }
  // 253 characters is the longest name DNS allows.
  if (host.empty() || host.size() > 253 || host.front() == '-' || host.front() == '.') return false;
  if (host.find_first_not_of("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789.-") != std::string::npos) {
    return false;
  }
  // Host and port are already limited to their own characters, so this catches white space in the
  // path.
  return url.find_first_of(" \t\r\n") == std::string::npos;
}

// Words are the spaces plus one: "K DIR" gives 2, "[FORMAT=]RATE" gives 1, and a null argument
// gives 0.
std::size_t ValueCount(const OptionSpec& spec) {
  if (!spec.argument) return 0;
  std::size_t n = 1;
  for (const char* c = spec.argument; *c; ++c) n += *c == ' ';
  return n;
}

// Built on the first call and constant from then on, so ParseCommandLine can keep a pointer to a
// row.
const std::vector<OptionSpec>& Specs() {
  static const std::vector<OptionSpec> specs = {
      {"--help", nullptr, "show this text (also -h)",
       [](Options& o, const std::vector<std::string>&) { return o.help = true; }},
      {"--headless", nullptr,
       "no window: null renderer and null audio (also with no display); without --frames or --seconds it keeps "
       "to real time until Ctrl-C",
       [](Options& o, const std::vector<std::string>&) { return o.headless = true; }},
      {"--realtime", nullptr, "headless with --frames or --seconds: keep to real time instead of running as fast as possible",
       [](Options& o, const std::vector<std::string>&) { return o.realtime = true; }},
      {"--mute", nullptr, "no sound: null audio in a window too",
       [](Options& o, const std::vector<std::string>&) { return o.mute = true; }},
      {"--frames", "N", "stop after N frames",
       [](Options& o, const std::vector<std::string>& v) {
         std::int64_t n;
         if (!engine::Invariant::TryParseLong(v[0], n) || n < 1) return false;
         o.frames = n;
         return true;
       },
       "a whole number of at least 1"},
      {"--seconds", "S", "stop after S seconds of game time",
       [](Options& o, const std::vector<std::string>& v) {
         double s;
         // Zero is accepted: Run compares the time after a step, so such a run ends after its
         // first one.
         if (!engine::Invariant::TryParseDouble(v[0], s) || s < 0) return false;
         o.seconds = s;
         return true;
       },
       "a number of at least 0"},
      {"--data-dir", "DIR", "persistent data folder (default $XDG_DATA_HOME/duzuvorodurid)",
       [](Options& o, const std::vector<std::string>& v) {
         // An empty word can come from "--data-dir=" or from a quoted empty argument.
         if (v[0].empty()) return false;
         o.dataDir = v[0];
         return true;
       }},
      {"--log", "FILE", "also write the log to FILE",
       [](Options& o, const std::vector<std::string>& v) {
         if (v[0].empty()) return false;
         o.logFile = v[0];
         return true;
       }},
      {"--platform", "android|ios", "the phone platform to behave as (default android)",
       [](Options& o, const std::vector<std::string>& v) {
         if (v[0] != "android" && v[0] != "ios") return false;
         o.platform = v[0];
         return true;
       },
       "android or ios"},
      {"--seed", "N", "seed of the global random generator (default: from the clock)",
       [](Options& o, const std::vector<std::string>& v) { return ParseSeed(v[0], o.seed.emplace()); },
       "a whole number from 0 to 4294967295"},
      {"--ad-fill", "[FORMAT=]RATE",
       "chance 0..1 that an ad load fills, for banner|interstitial|rewarded|mrec or all (repeatable)",
       [](Options& o, const std::vector<std::string>& v) { return ParseAdFormatValue(v[0], 0.0, 1.0, o.adFill); },
       "a rate from 0 to 1, after banner=, interstitial=, rewarded=, mrec= or all= when given"},
      {"--ad-latency", "[FORMAT=]SECONDS", "seconds an ad load takes, for one format or all (repeatable)",
       [](Options& o, const std::vector<std::string>& v) { return ParseAdFormatValue(v[0], 0.0, 3600.0, o.adLatency); },
       "seconds from 0 to 3600, after banner=, interstitial=, rewarded=, mrec= or all= when given"},
      {"--reachability", "none|carrier|wifi", "the network the device reports (default wifi)",
       [](Options& o, const std::vector<std::string>& v) {
         // The result is stored even when it is empty; whether it holds a value is the verdict.
         o.reachability = engine::Reachability::Parse(v[0]);
         return o.reachability.has_value();
       },
       "none, carrier or wifi"},
      {"--screenshot", "FILE", "write a PNG of frame N of --frames (of the last frame when the run ends sooner)",
       [](Options& o, const std::vector<std::string>& v) {
         if (v[0].empty()) return false;
         o.screenshot = v[0];
         return true;
       }},
      {"--screenshot-every", "K DIR", "write a PNG of every K-th frame into DIR",
       [](Options& o, const std::vector<std::string>& v) {
         std::int64_t k;
         // Both words are checked before either field is written, and the upper bound is the
         // largest int, so the cast below loses nothing.
         if (!engine::Invariant::TryParseLong(v[0], k) || k < 1 || k > 0x7FFFFFFF || v[1].empty()) return false;
         o.screenshotEvery = static_cast<int>(k);
         o.screenshotDir = v[1];
         return true;
       },
       "K a whole number from 1 to 2147483647, then a folder"},
      {"--backend", "URL", "the back-end server the client talks to (http://127.0.0.1:PORT); default: none, offline",
       [](Options& o, const std::vector<std::string>& v) {
         if (!ValidBackendUrl(v[0])) return false;
         o.backend = v[0];
         return true;
       },
       "http://HOST:PORT or https://HOST:PORT, with a port from 1 to 65535"},
      {"--autoplay", nullptr, "a bot plays the game through the input feed, level after level",
       [](Options& o, const std::vector<std::string>&) { return o.autoplay = true; }},
      {"--autoplay-seed", "N", "seed of the bot's own choices (default: the game's seed)",
       [](Options& o, const std::vector<std::string>& v) { return ParseSeed(v[0], o.autoplaySeed.emplace()); },
       "a whole number from 0 to 4294967295"},
      {"--autoplay-skill", "0..1", "how well the bot plays (default 0.8): a lower skill misses more",
       [](Options& o, const std::vector<std::string>& v) {
         double s;
         if (!engine::Invariant::TryParseDouble(v[0], s) || s < 0 || s > 1) return false;
         o.autoplaySkill = static_cast<float>(s);
         return true;
       },
       "a number from 0 to 1"},
      {"--terms-dismiss", "N",
       "without a window, the back-end's terms dialog is dismissed N times before it is accepted (default 0)",
       [](Options& o, const std::vector<std::string>& v) {
         std::int64_t n;
         if (!engine::Invariant::TryParseLong(v[0], n) || n < 0 || n > 1000) return false;
         o.termsDismissals = static_cast<int>(n);
         return true;
       },
       "a whole number from 0 to 1000"},
      {"--autoplay-levels", "N", "the bot quits the game at the home screen once it has played N levels",
       [](Options& o, const std::vector<std::string>& v) {
         std::int64_t n;
         // Starts at 1 because 0 in this field already means that the bot plays on until the run
         // ends.
         if (!engine::Invariant::TryParseLong(v[0], n) || n < 1 || n > 100000) return false;
         o.autoplayLevels = static_cast<int>(n);
         return true;
       },
       "a whole number from 1 to 100000"},
      {"--debug-panel", "CATEGORY", "open the debug options panel on that category at start (F1 opens and closes it)",
       [](Options& o, const std::vector<std::string>& v) {
         // Only emptiness is refused here; the name itself goes unchecked to the debug panel in
         // Run.
         if (v[0].empty()) return false;
         o.debugPanel = v[0];
         return true;
       },
       "a category of the panel, such as Game"},
      {"--latest-app-version", "VERSION",
       "the latest version the framework's update gate compares with (default: the settings' value)",
       [](Options& o, const std::vector<std::string>& v) {
         // Checks the characters, not the shape: "1.4.0_beta" passes, while "1.4.0-RC" fails on
         // the dash and the capitals.
         if (v[0].empty() || v[0].find_first_not_of("0123456789._abcdefghijklmnopqrstuvwxyz") != std::string::npos) {
           return false;
         }
         o.latestAppVersion = v[0];
         return true;
       },
       "digits, dots, underscores and lower-case letters, such as 1.4.0"},
  };
  return specs;
}
}  // namespace

// `args` must not include the program's name, since index 0 is parsed as an option too. A repeated
// option overwrites its earlier value, except for the ad options, which accumulate. `error` is
// left alone on success.
std::optional<Options> ParseCommandLine(const std::vector<std::string>& args, std::string& error) {
  Options o;
  for (std::size_t i = 0; i < args.size(); ++i) {
    std::string arg = args[i] == "-h" ? "--help" : args[i];
    std::string value;
    bool hasInlineValue = false;
    // Splits at the first '=' only, so "--ad-fill=all=0.5" keeps "all=0.5" as its value.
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
      // Quotes the argument as typed, with any inline value, because `arg` may have been cut by
      // now.
      error = "unknown option: " + args[i];
      return std::nullopt;
    }
    std::vector<std::string> values;
    std::size_t wanted = ValueCount(*spec);
    if (hasInlineValue) {
      // The inline form carries exactly one word: "--mute=1" is told it takes no value, and
      // "--screenshot-every=10" that it needs "K DIR".
      if (wanted != 1) {
        error = arg + (wanted == 0 ? " takes no value" : std::string(" needs ") + spec->argument);
        return std::nullopt;
      }
      values.push_back(value);
    } else {
      // A value that looks like the next option is the next option: this one lacks its value.
      bool missing = args.size() - i - 1 < wanted;
      // Testing `missing` first keeps args[i + k] in range when too few words are left. A single
      // dash is let through, so "--frames -1" reaches the callback and gets its range message. A
      // value that does start with "--" has to use the inline form.
      for (std::size_t k = 1; !missing && k <= wanted; ++k) missing = args[i + k].rfind("--", 0) == 0;
      if (missing) {
        error = arg + " needs " + spec->argument;
        return std::nullopt;
      }
      // Moves i past the words taken: after "--screenshot-every 10 out" the outer loop goes on
      // with the argument behind "out".
      for (std::size_t k = 0; k < wanted; ++k) values.push_back(args[++i]);
    }
    if (!spec->apply(o, values)) {
      std::string shown;
      for (auto& v : values) shown += (shown.empty() ? "" : " ") + v;
      error = "bad value for " + arg + ": " + shown;
      if (spec->allowed) error += std::string(" (allowed: ") + spec->allowed + ")";
      return std::nullopt;
    }
  }
  // "--help" only sets a flag and does not stop the loop, so a bad argument after it still makes
  // the parse fail.
  return o;
}

std::string HelpText() {
  std::string text = "usage: duzuvorodurid [options]\n\noptions:\n";
  for (auto& s : Specs()) {
    std::string left = std::string("  ") + s.name + (s.argument ? std::string(" ") + s.argument : "");
    // Pads the left column to 36 so the help texts line up: "  --mute" is 8 long and gets 28
    // spaces. The test matters because resize would cut a longer entry short.
    if (left.size() < 36) left.resize(36, ' ');
    text += left + " " + s.help + "\n";
  }
  return text;
}

}  // namespace app
