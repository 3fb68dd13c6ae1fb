#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "tools/backend-server/ServerState.h"

namespace httplib {
class Server;
struct Request;
struct Response;
}  // namespace httplib

namespace backend_server {

// How the server misbehaves, per request: a delay before every answer, then (by chance, in
// this order) a dropped connection, an answer of 500 or an answer of garbage.
struct Faults {
  int latencyMs = 0;
  double dropRate = 0.0;
  double errorRate = 0.0;
  double garbageRate = 0.0;
};

struct ServerOptions {
  int port = 0;  // 0: any free port
  std::string assetsDir;
  std::string dataDir;
  Faults faults;
  std::uint32_t seed = 1;
  // After this many requests the server answers 503 and stops (0: no limit).
  std::int64_t maxRequests = 0;
};

struct RecordedRequest {
  // The record keeps this much of a body.
  static constexpr std::size_t kBodyPrefix = 4096;

  std::string method;
  std::string path;    // decoded, without the query
  std::string target;  // as sent, with the query
  std::multimap<std::string, std::string> params;
  std::multimap<std::string, std::string> headers;  // names in lower case
  std::string body;    // its first kBodyPrefix bytes
  std::size_t bodySize = 0;

  std::string Header(const std::string& lowerName) const;
};

// The local back-end on cpp-httplib: the protocol of engine/backend/Protocol.h and the event
// calendar, on 127.0.0.1 only, with faults to order. Serves on its own thread pool; every
// member may be called from any thread.
class BackendServer {
 public:
  // A longer body is answered 413 before it is read.
  static constexpr std::size_t kMaxBodyBytes = 8 << 20;

  BackendServer(ServerConfig config, ServerOptions options);
  ~BackendServer();
  BackendServer(const BackendServer&) = delete;
  BackendServer& operator=(const BackendServer&) = delete;

  // Binds and starts serving; false and `error` when the stored state cannot be opened or
  // the port cannot be had.
  bool Start(std::string& error);
  void Stop();
  // Blocks until the server stops (Stop, or the request limit).
  void Wait();
  bool running() const;
  int port() const { return port_; }
  std::string url() const;

  void SetFaults(const Faults& faults);
  Faults faults() const;

  std::vector<RecordedRequest> Requests() const;
  std::int64_t requestCount() const { return requests_.load(); }
  bool limitReached() const { return limitReached_.load(); }

  // Runs `f` on the state under the server's lock (test controls and reads).
  template <class F>
  auto WithState(F&& f) {
    std::lock_guard<std::mutex> lock(stateMutex_);
    return f(state_);
  }

 private:
  void Route();
  // Records the request and plays the fault it draws; true when that answered it.
  bool Intercept(const httplib::Request& req, httplib::Response& res);
  bool Delay(int milliseconds);
  static bool DropConnection(int localPort, int remotePort);
  // The asset folder's files with their hashes; hashing runs under no lock.
  Reply AssetList();

  std::unique_ptr<httplib::Server> http_;
  ServerOptions options_;
  std::thread thread_;
  std::mutex joinMutex_;
  std::atomic<bool> listenEnded_{false};
  int port_ = 0;

  mutable std::mutex stateMutex_;
  ServerState state_;

  std::mutex assetMutex_;
  std::map<std::string, std::pair<std::string, std::string>> assetHashes_;  // path -> (size and time, hash)

  mutable std::mutex faultMutex_;
  Faults faults_;
  std::mt19937 random_;

  mutable std::mutex recordMutex_;
  std::vector<RecordedRequest> records_;
  std::atomic<std::int64_t> requests_{0};
  std::atomic<bool> limitReached_{false};

  std::mutex stopMutex_;
  std::condition_variable stopSignal_;
  bool stopping_ = false;
};

}  // namespace backend_server
