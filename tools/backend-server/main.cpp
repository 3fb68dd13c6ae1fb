// The local back-end for the game's client: serves the back-end protocol on 127.0.0.1 until
// interrupted (or until --max-requests requests). Prints "listening on URL" once it serves.
#include <pthread.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstdio>
#include <functional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "engine/core/Invariant.h"
#include "engine/core/Log.h"
#include "engine/platform/Files.h"
#include "tools/backend-server/BackendServer.h"

namespace {

// One row of the option table, which drives both the parsing and the help text. A null `argument`
// marks a flag: it takes no value and `apply` gets an empty string. `apply` stores the value and
// returns false when it is bad.
struct Option {
  const char* name;
  const char* argument;
  const char* help;
  std::function<bool(const std::string&)> apply;
};

// Both ends are allowed, so 0 and 1 pass. `out` is written only on success and keeps its default
// otherwise.
bool Rate(const std::string& text, double& out) {
  double value;
  if (!engine::Invariant::TryParseDouble(text, value) || value < 0 || value > 1) return false;
  out = value;
  return true;
}

// Accepts 0 up to and including `maximum`: with 65535, "65535" passes while "65536" and "-1" are
// refused. `out` is untouched on failure.
bool Count(const std::string& text, std::int64_t maximum, std::int64_t& out) {
  std::int64_t value;
  if (!engine::Invariant::TryParseLong(text, value) || value < 0 || value > maximum) return false;
  out = value;
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  backend_server::ServerOptions options;
  std::string configPath;
  bool help = false;
  // Scratch for the options whose fields are narrower than 64 bits: Count checks the range here,
  // then the row casts the result down.
  std::int64_t number = 0;
  const std::vector<Option> table = {
      {"--port", "N", "port on 127.0.0.1, 0..65535 (default 0: any free port)",
       [&](const std::string& v) {
         // The comma makes the assignment count as true. Without it, a valid "--port 0" would
         // yield 0, read as false, and be reported as a bad value.
         return Count(v, 65535, number) && ((options.port = static_cast<int>(number)), true);
       }},
      {"--config", "FILE",
       "JSON file: clients, appEnv, configuration, rules, feeds, directMessages, calendars, "
       "termsRequired, tokenLifetimeSeconds (at most a hundred years)",
       [&](const std::string& v) { return !v.empty() && ((configPath = v), true); }},
      {"--assets", "DIR", "folder whose files are served as assets",
       [&](const std::string& v) { return !v.empty() && ((options.assetsDir = v), true); }},
      {"--data-dir", "DIR",
       "where players (players.db, SQLite; a players.json is imported once) and analytics "
       "(analytics.jsonl) are kept (default: memory only)",
       [&](const std::string& v) { return !v.empty() && ((options.dataDir = v), true); }},
      {"--latency-ms", "N", "delay before every answer, 0..600000",
       [&](const std::string& v) {
         return Count(v, 600000, number) && ((options.faults.latencyMs = static_cast<int>(number)), true);
       }},
      {"--error-rate", "R", "share of requests answered 500 (0..1)",
       [&](const std::string& v) { return Rate(v, options.faults.errorRate); }},
      {"--garbage-rate", "R", "share of requests answered with garbage (0..1)",
       [&](const std::string& v) { return Rate(v, options.faults.garbageRate); }},
      {"--drop-rate", "R", "share of connections dropped without an answer (0..1)",
       [&](const std::string& v) { return Rate(v, options.faults.dropRate); }},
      {"--seed", "N", "seed of the fault dice, 0..4294967295 (default 1)",
       [&](const std::string& v) {
         // The upper bound is the largest 32-bit unsigned value, so the cast keeps every accepted
         // seed as given.
         return Count(v, 0xFFFFFFFFll, number) && ((options.seed = static_cast<std::uint32_t>(number)), true);
       }},
      {"--max-requests", "N", "stop after N requests (default 0: no limit)",
       [&](const std::string& v) { return Count(v, INT64_MAX, options.maxRequests); }},
      {"--help", nullptr, "show this text", [&](const std::string&) { return help = true; }},
  };
  auto usage = [&] {
    std::string text = "usage: backend-server [options]\n\noptions:\n";
    for (auto& o : table) {
      std::string left = std::string("  ") + o.name + (o.argument ? std::string(" ") + o.argument : "");
      // Pads the left column to 22 characters so the help texts line up: "  --port N" has 10 and
      // gets 12 spaces.
      if (left.size() < 22) left.resize(22, ' ');
      text += left + " " + o.help + "\n";
    }
    text += "\nA request body may be at most " + std::to_string(backend_server::BackendServer::kMaxBodyBytes >> 20) +
            " MB (else 413) with at most " + std::to_string(backend_server::RequestBody::kMaxMembers) +
            " members in one object (else 400).\n";
    return text;
  };
  // Options apply from left to right, so a repeated one overrides the earlier value. The first
  // problem ends the program.
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    const Option* option = nullptr;
    for (auto& o : table) {
      if (arg == o.name) option = &o;
    }
    std::string value;
    std::string problem;
    if (!option) {
      problem = "unknown option " + arg;
    } else if (option->argument && (i + 1 >= argc || std::string_view(argv[i + 1]).starts_with("--"))) {
      // A following word that starts with "--" counts as a missing value, so "--port --help"
      // complains about --port instead of swallowing --help. A single dash, as in "-5", goes
      // through and is left to `apply`.
      problem = arg + " needs " + option->argument;
    } else {
      // Moving `i` on consumes the value, so the loop does not read it as an option next.
      if (option->argument) value = argv[++i];
      if (!option->apply(value)) problem = "bad value for " + arg + ": " + value + " (" + option->help + ")";
    }
    if (!problem.empty()) {
      std::fprintf(stderr, "backend-server: %s\n\n%s", problem.c_str(), usage().c_str());
      // Status 2 marks a bad command line; a bad configuration or a failed start returns 1.
      return 2;
    }
  }
  // Looked at only after the whole line was parsed, so a bad option next to --help still gives the
  // error.
  if (help) {
    std::printf("%s", usage().c_str());
    return 0;
  }

  engine::Log::SetConsole(true, engine::LogLevel::Info);
  backend_server::ServerConfig config;
  if (!configPath.empty()) {
    std::string error;
    auto text = engine::Files::ReadText(configPath, &error);
    // Parsing without exceptions: malformed JSON becomes a discarded value, which goes to FromJson
    // like any document. When the file could not be read, `error` comes from ReadText and FromJson
    // is not called.
    auto document = text ? nlohmann::ordered_json::parse(*text, nullptr, false) : nlohmann::ordered_json();
    if (!text || !backend_server::ServerConfig::FromJson(document, config, error)) {
      std::fprintf(stderr, "backend-server: %s: %s\n", configPath.c_str(), error.c_str());
      return 1;
    }
  }
  if (config.clients.empty()) {
    std::fprintf(stderr, "backend-server: warning: no clients configured, every session request will be refused\n");
  }

  // Stop signals are taken by one waiting thread: blocked before any thread starts, so that
  // the server's threads inherit the mask.
  sigset_t stopSignals;
  sigemptyset(&stopSignals);
  sigaddset(&stopSignals, SIGINT);
  sigaddset(&stopSignals, SIGTERM);
  // sigwait needs the signals blocked; left unblocked, their default action would end the process.
  pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

  backend_server::BackendServer server(std::move(config), options);
  std::string error;
  // The waiter thread does not exist yet, so returning here leaves nothing to join.
  if (!server.Start(error)) {
    std::fprintf(stderr, "backend-server: %s\n", error.c_str());
    return 1;
  }
  std::printf("listening on %s\n", server.url().c_str());
  // A piped stdout is buffered in blocks; without the flush a program waiting for this line might
  // not see it.
  std::fflush(stdout);

  // A stop signal ends the server at once: what it stores is committed per request, so a
  // request cut short loses nothing but itself.
  std::atomic<bool> stopped{false};
  std::thread waiter([&] {
    int signal = 0;
    sigwait(&stopSignals, &signal);
    // Set before the signal came: main sent it itself after the server ended, so there is nothing
    // to stop.
    if (stopped) return;
    // Stop runs on a thread of its own so that this one can limit the wait to 80 steps of 10 ms,
    // about 0.8 seconds.
    std::thread stopper([&] {
      server.Stop();
      stopped = true;
    });
    for (int i = 0; i < 80 && !stopped; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    if (!stopped) {
      std::fprintf(stderr, "backend-server: stopped with requests still running\n");
      // Leaves without destructors or joins, which could block on the requests still running.
      std::_Exit(0);
    }
    stopper.join();
  });
  server.Wait();
  if (server.limitReached()) std::printf("request limit reached\n");
  // Wakes the waiter when the server stopped by itself.
  stopped = true;
  // The handle stays valid until the join below. SIGTERM is blocked in that thread, so sigwait
  // takes it and the process lives on.
  pthread_kill(waiter.native_handle(), SIGTERM);
  waiter.join();
  // After a stop signal the stopper has already called Stop; when the request limit ended the
  // wait, this is the first call.
  server.Stop();
  return 0;
}
