#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/backend/HttpTransport.h"

namespace Parlen::detail {

class AnalyticsQueue;
class SessionState;

// Why a back-end call failed.
struct ApiError {
  enum class Kind { Offline, Network, TimedOut, Http, BadAnswer, NoSession };

  Kind kind = Kind::Network;
  long status = 0;        // the HTTP status of an Http error
  std::string code;       // the server's error id, when its answer had one
  std::string message;    // for logs and the callbacks' message texts
  nlohmann::json answer;  // the server's error answer, when it was JSON

  bool network() const { return kind == Kind::Offline || kind == Kind::Network || kind == Kind::TimedOut; }
};

struct ApiResult {
  bool ok = false;
  nlohmann::json answer;  // the parsed answer of a success
  ApiError error;
};

using ApiDone = std::function<void(ApiResult&)>;

// The running client behind Parlen::Application: one HTTP transport (one curl multi
// handle), the queue of callbacks for the next Update, the per-frame work of its objects and
// its folder in the data folder. Everything it calls into game code runs inside Update.
class Client {
 public:
  explicit Client(std::string folder);
  ~Client();
  Client(const Client&) = delete;
  Client& operator=(const Client&) = delete;

  // The running client, or null before Application::Initialize.
  static Client* Instance();
  // The running client, started on first use in <data folder>/parlen.
  static Client& Require();
  // Ends the running client; asked for inside its Update, it ends when that Update returns.
  static void Stop();

  engine::HttpTransport& transport() { return transport_; }
  // Tells clients apart across restarts (a new one may sit where an old one was).
  std::uint64_t generation() const { return generation_; }

  // `callback` runs at the start of the next Update (never inside the call that posts it).
  void Post(std::function<void()> callback);
  void Update();
  bool updating() const { return updating_ > 0; }

  void SetSuspended(bool suspended) { suspended_ = suspended; }
  bool suspended() const { return suspended_; }

  // Work done at the end of every Update, in the order added, until removed.
  using TickerId = std::uint64_t;
  TickerId AddTicker(std::function<void()> ticker);
  void RemoveTicker(TickerId id);

  // Runs a callback of game code: what it throws is logged, so one bad callback cannot take
  // the others of the frame with it.
  static void Deliver(const std::function<void()>& callback);

  const std::string& folder() const { return folder_; }
  std::string PathOf(std::string_view name) const;
  std::optional<std::string> ReadFile(std::string_view name) const;
  // Atomically; `secret` files are readable by the user alone. Logs and returns false on failure.
  bool WriteFile(std::string_view name, std::string_view text, bool secret = false) const;
  void DeleteFile(std::string_view name) const;

  AnalyticsQueue& analytics();

  // Sessions hear when the client ends, to drop what they had running on its transport.
  void AddSession(const std::weak_ptr<SessionState>& session);

  // Random text for ids (not the game's generator, whose sequence must not change).
  static std::string RandomHex(std::size_t bytes);

 private:
  std::string folder_;
  std::uint64_t generation_;
  engine::HttpTransport transport_;
  std::vector<std::function<void()>> posted_;
  std::map<TickerId, std::function<void()>> tickers_;
  std::vector<TickerId> tickerScratch_;
  TickerId nextTicker_ = 1;
  std::vector<std::weak_ptr<SessionState>> sessions_;
  std::unique_ptr<AnalyticsQueue> analytics_;
  bool suspended_ = false;
  int updating_ = 0;
};

}  // namespace Parlen::detail
