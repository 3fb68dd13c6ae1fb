/*
 * Serves the game's back-end protocol over HTTP on the loopback address, with faults that can be
 * switched on to try out the client. The constructor sets up the routes, Start binds the port and
 * runs the accept loop on its own thread, and Stop ends the loop and joins that thread. A request
 * is first counted and its body size checked; then it is recorded and may meet a fault, and only
 * after that does its handler run. Most handlers hand the work to ServerState under stateMutex_.
 * Faults, records, asset hashes, stopping and joining each have a mutex of their own.
 */
#include "tools/backend-server/BackendServer.h"

#include <arpa/inet.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <algorithm>
#include <cctype>
#include <csignal>
#include <cstring>
#include <filesystem>

#include <unistd.h>

#include "engine/backend/HttpTransport.h"
#include "engine/backend/Protocol.h"
#include "engine/backend/Sha256.h"
#include "engine/platform/Files.h"

namespace backend_server {

namespace P = Parlen::Protocol;

namespace {

// The cast to unsigned char is needed because std::tolower is undefined for negative values, which
// a plain char above 127 can be.
std::string Lower(std::string text) {
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

// Returns what follows the prefix, or an empty string when the header is missing or uses another
// scheme. Callers pass the result on unchecked, and ServerState decides.
std::string Bearer(const httplib::Request& req) {
  std::string value = req.get_header_value("Authorization");
  // Searching backwards from position 0 can only match at the very start, so this is a starts-with
  // test.
  if (value.rfind(P::kBearerPrefix, 0) != 0) return {};
  return value.substr(P::kBearerPrefix.size());
}

void Send(httplib::Response& res, const Reply& reply) {
  res.status = reply.status;
  res.set_content(reply.body.dump(), "application/json");
}

// The file `name` names inside `folder`, or none when it leads outside the folder (after
// resolving "..", absolute names and links) or is not a regular file.
std::optional<std::string> ResolveAsset(const std::string& folder, const std::string& name) {
  namespace fs = std::filesystem;
  // A NUL inside the name would end it early in the system calls, so the file opened would not be
  // the one checked.
  if (folder.empty() || name.empty() || name.find('\0') != std::string::npos) return std::nullopt;
  std::error_code ec;
  // Needs the folder to exist and resolves its links, so that both paths are compared in the same
  // form.
  fs::path base = fs::canonical(folder, ec);
  if (ec) return std::nullopt;
  // Joining an absolute name drops the base altogether, and ".." or a link can lead away from it.
  // The comparison below sees the resolved result in each case.
  fs::path candidate = fs::weakly_canonical(base / fs::path(name), ec);
  if (ec) return std::nullopt;
  // Compares whole path components. With a base of /srv/assets, the path /srv/assets-old/x differs
  // at the second component, although as plain text it starts with the base.
  auto [b, c] = std::mismatch(base.begin(), base.end(), candidate.begin(), candidate.end());
  // The first test means the path left the folder; the second means it names the folder itself, as
  // "." does.
  if (b != base.end() || c == candidate.end()) return std::nullopt;
  if (!fs::is_regular_file(candidate, ec)) return std::nullopt;
  return candidate.string();
}

// Why the port could not be had, asked of the system (empty when it now can).
std::string BindFailure(int port) {
  int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0) return std::strerror(errno);
  // Address reuse keeps connections that are still winding down from counting as a port in use.
  int yes = 1;
  ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(static_cast<std::uint16_t>(port));
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  int result = ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
  // Saved at once, because close may overwrite errno.
  int err = errno;
  ::close(fd);
  if (result == 0) return {};
  return err == EADDRINUSE ? "address in use" : std::strerror(err);
}

// Tries a real connection, which the system completes for a listening port even before the server
// accepts it. A refused connection, or a failure to make the socket, counts as nobody listening.
bool SomeoneListens(int port) {
  int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0) return false;
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(static_cast<std::uint16_t>(port));
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  bool answered = ::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
  ::close(fd);
  return answered;
}

// Every request is a JSON body at most kMaxBodyBytes long; anything else is refused before
// a byte of it is read.
bool RefuseBody(const httplib::Request& req, httplib::Response& res) {
  // A chunked body does not announce its size, so it cannot be judged before it is read. It is
  // refused even when a length is given as well.
  bool chunked = Lower(req.get_header_value("Transfer-Encoding")).find("chunked") != std::string::npos;
  std::string length = req.get_header_value("Content-Length");
  std::uint64_t size = 0;
  // At most 19 digits, so that stoull cannot overflow: the largest such number,
  // 9999999999999999999, is still below 2^64 - 1 = 18446744073709551615.
  bool sized = !length.empty() && length.find_first_not_of("0123456789") == std::string::npos && length.size() <= 19;
  if (sized) size = std::stoull(length);
  // A request without a length, such as a plain GET, passes. A length that is not a plain number
  // is refused along with one that is too large.
  if (!chunked && (length.empty() || (sized && size <= BackendServer::kMaxBodyBytes))) return false;
  // The unread body is still on its way over this connection and would be taken for the next
  // request, so the connection has to end.
  res.set_header("Connection", "close");
  if (chunked) {
    Send(res, Reply{411, {{"error", P::kErrorInvalidParameters}, {"message", "a body needs a Content-Length"}}});
  } else {
    Send(res, Reply{413,
                    {{"error", P::kErrorInvalidParameters},
                     {"message", "a body may be at most " + std::to_string(BackendServer::kMaxBodyBytes) + " bytes"}}});
  }
  return true;
}

}  // namespace

// Intercept stores the names in lower case, so the name asked for must be lower case too. A
// missing header gives an empty string, just like one that was sent empty.
std::string RecordedRequest::Header(const std::string& lowerName) const {
  auto it = headers.find(lowerName);
  return it == headers.end() ? std::string() : it->second;
}

// Later members are built from options_ and not from the parameter, which has been moved from.
// This relies on options_ being declared before them in the class, as members are built in that
// order.
BackendServer::BackendServer(ServerConfig config, ServerOptions options)
    : http_(std::make_unique<httplib::Server>()),
      options_(std::move(options)),
      state_(std::move(config), options_.dataDir),
      faults_(options_.faults),
      random_(options_.seed) {
  // An idle kept-alive connection holds a worker (and so Stop) this long.
  http_->set_keep_alive_timeout(1);
  // Holds the same limit while the body is being read, in addition to the check on the announced
  // length.
  http_->set_payload_max_length(kMaxBodyBytes);
  // No exception text reaches a header or a body.
  http_->set_exception_handler([](const httplib::Request&, httplib::Response& res, std::exception_ptr) {
    Send(res, Reply{500, {{"error", P::kErrorServer}, {"message", "internal error"}}});
  });
  Route();
}

// A thread that is still joinable when destroyed ends the process, so the join inside Stop must
// happen first.
BackendServer::~BackendServer() { Stop(); }

// Returns true once the loop is running or has already ended, and false with a message in error
// when the data could not be opened or the port could not be had.
bool BackendServer::Start(std::string& error) {
  {
    std::lock_guard<std::mutex> lock(stateMutex_);
    if (!state_.openError().empty()) {
      error = state_.openError();
      return false;
    }
  }
  // A client that gives up mid-answer must not kill the process that serves it.
  std::signal(SIGPIPE, SIG_IGN);
  {
    std::lock_guard<std::mutex> lock(stopMutex_);
    // Cleared again so that after an earlier Stop the delays wait their full time.
    stopping_ = false;
  }
  const char* host = "127.0.0.1";
  // The library binds with port sharing on, so a port another server listens on would be
  // shared without a word: knock first.
  if (options_.port != 0 && SomeoneListens(options_.port)) {
    error = "cannot listen on 127.0.0.1:" + std::to_string(options_.port) + ": address in use";
    return false;
  }
  // Port 0 lets the system pick a free port, and port_ then holds the one it picked.
  if (options_.port == 0) {
    port_ = http_->bind_to_any_port(host);
  } else {
    port_ = http_->bind_to_port(host, options_.port) ? options_.port : -1;
  }
  if (port_ <= 0) {
    // The library says only whether binding worked, so a second attempt is made to learn the
    // reason. That attempt may succeed if the port has become free meanwhile, which leaves the
    // text empty.
    std::string failure = BindFailure(options_.port);
    error = "cannot listen on 127.0.0.1:" + std::to_string(options_.port) + ": " +
            (failure.empty() ? "the port was taken meanwhile" : failure);
    return false;
  }
  {
    std::lock_guard<std::mutex> lock(stateMutex_);
    // Has to wait until the port is bound, since with port 0 the address is not known before.
    state_.SetSelfUrl(url());
  }
  // Reset before the thread starts; a true left from an earlier run would end the wait below too
  // soon.
  listenEnded_ = false;
  thread_ = std::thread([this] {
    http_->listen_after_bind();
    // Set however the loop ends, so both the wait below and Wait can rely on it.
    listenEnded_ = true;
  });
  // httplib's stop() does nothing until its loop runs: wait for it, or a quick Stop is lost.
  while (!http_->is_running() && !listenEnded_) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  return true;
}

// The order matters: the flag is set and the sleepers are woken first, because a handler still
// inside Delay would keep its worker, and so the join, waiting for the rest of its time.
void BackendServer::Stop() {
  {
    std::lock_guard<std::mutex> lock(stopMutex_);
    stopping_ = true;
  }
  stopSignal_.notify_all();
  http_->stop();
  // Lets several threads call Stop at once: the first joins, and the others then find nothing left
  // to join.
  std::lock_guard<std::mutex> lock(joinMutex_);
  if (thread_.joinable()) thread_.join();
}

// Returns when the accept loop has ended, through Stop or the request limit, and at once when
// Start never launched a thread. It does not join, so Stop is still needed.
void BackendServer::Wait() {
  // Polled rather than joined: Stop may join from another thread at the same time.
  while (thread_.joinable() && !listenEnded_) std::this_thread::sleep_for(std::chrono::milliseconds(10));
}

bool BackendServer::running() const { return http_->is_running(); }

std::string BackendServer::url() const { return "http://127.0.0.1:" + std::to_string(port_); }

// Takes effect for requests that reach the fault step afterwards; one already waiting goes on with
// its own copy.
void BackendServer::SetFaults(const Faults& faults) {
  std::lock_guard<std::mutex> lock(faultMutex_);
  faults_ = faults;
}

Faults BackendServer::faults() const {
  std::lock_guard<std::mutex> lock(faultMutex_);
  return faults_;
}

// Gives out a copy, so the caller can go through it while the server keeps adding records.
std::vector<RecordedRequest> BackendServer::Requests() const {
  std::lock_guard<std::mutex> lock(recordMutex_);
  return records_;
}

// Returns true when the full time has passed and false when Stop cut it short, or had already been
// called.
bool BackendServer::Delay(int milliseconds) {
  std::unique_lock<std::mutex> lock(stopMutex_);
  return !stopSignal_.wait_for(lock, std::chrono::milliseconds(milliseconds), [this] { return stopping_; });
}

bool BackendServer::DropConnection(int localPort, int remotePort) {
  // httplib hands handlers no socket: find the accepted one by its two ports and shut it,
  // so the client sees the connection end without a byte of answer.
  std::error_code ec;
  for (auto& entry : std::filesystem::directory_iterator("/proc/self/fd", ec)) {
    int fd = 0;
    try {
      // Descriptors are listed by number; a name that is no number is skipped.
      fd = std::stoi(entry.path().filename().string());
    } catch (...) {
      continue;
    }
    sockaddr_in local{}, peer{};
    socklen_t localSize = sizeof local, peerSize = sizeof peer;
    // Fails for descriptors that are not sockets, which is how files and pipes are passed over.
    if (::getsockname(fd, reinterpret_cast<sockaddr*>(&local), &localSize) != 0 || local.sin_family != AF_INET)
      continue;
    // The listening socket has no peer, so it drops out here.
    if (::getpeername(fd, reinterpret_cast<sockaddr*>(&peer), &peerSize) != 0) continue;
    // Both ports must match in this direction. A client in the same process holds the same pair
    // the other way round, so its own socket is not taken. The socket is shut but not closed,
    // because the descriptor still belongs to httplib and its number could be reused by something
    // else.
    if (ntohs(local.sin_port) == localPort && ntohs(peer.sin_port) == remotePort) {
      ::shutdown(fd, SHUT_RDWR);
      return true;
    }
  }
  return false;
}

// Returns true when the request has been dealt with here, and its handler must then not run. The
// record is made first, so requests that meet a fault are recorded too.
bool BackendServer::Intercept(const httplib::Request& req, httplib::Response& res) {
  // Keeps only the first kBodyPrefix bytes of the body, with its full size beside them, so large
  // uploads do not fill the memory.
  RecordedRequest record{req.method, req.path, req.target, {}, {}, req.body.substr(0, RecordedRequest::kBodyPrefix),
                         req.body.size()};
  for (auto& [k, v] : req.params) record.params.emplace(k, v);
  for (auto& [k, v] : req.headers) record.headers.emplace(Lower(k), v);
  {
    std::lock_guard<std::mutex> lock(recordMutex_);
    // At 10000 records the oldest 5000 go in one step, so the costly shift of the vector happens
    // rarely.
    if (records_.size() >= 10000) records_.erase(records_.begin(), records_.begin() + 5000);
    records_.push_back(std::move(record));
  }
  Faults f;
  double roll;
  {
    std::lock_guard<std::mutex> lock(faultMutex_);
    // Copied so that the lock is not held during the delay. The random generator is used under the
    // same lock because handlers run on several threads.
    f = faults_;
    roll = std::uniform_real_distribution<double>(0.0, 1.0)(random_);
  }
  // A delay cut short means the server is stopping, so the request is answered with 503 instead of
  // going on.
  if (f.latencyMs > 0 && !Delay(f.latencyMs)) {
    res.status = 503;
    return true;
  }
  // One roll decides among all three faults. With rates of 0.1, 0.2 and 0.3, a roll of 0.25 is no
  // drop, becomes 0.15 and falls under 0.2, which gives a server error. Each rate is thus a share
  // of all requests, not of those left over.
  if (roll < f.dropRate) {
    DropConnection(req.local_port, req.remote_port);
    return true;
  }
  roll -= f.dropRate;
  if (roll < f.errorRate) {
    Send(res, Reply{500, {{"error", P::kErrorServer}, {"message", "fault: server error"}}});
    return true;
  }
  roll -= f.errorRate;
  if (roll < f.garbageRate) {
    // Claims success and JSON but carries text that no parser accepts, so the client has to cope
    // with a bad body behind a good status.
    res.status = 200;
    res.set_content("<<\x01 not what you asked for", "application/json");
    return true;
  }
  return false;
}

Reply BackendServer::AssetList() {
  namespace fs = std::filesystem;
  nlohmann::ordered_json list = nlohmann::ordered_json::array();
  std::error_code ec;
  std::vector<fs::directory_entry> entries;
  // Without a folder, or with one that cannot be read, the list is simply empty and the answer is
  // still 200.
  if (!options_.assetsDir.empty()) {
    for (auto& entry : fs::directory_iterator(options_.assetsDir, ec)) entries.push_back(entry);
  }
  // Directory order is unspecified, so sorting keeps the answer the same from call to call.
  std::sort(entries.begin(), entries.end());
  for (auto& entry : entries) {
    std::string name = entry.path().filename().string();
    if (!entry.is_regular_file(ec) || name.empty() || name.front() == '.') continue;
    auto size = static_cast<std::int64_t>(entry.file_size(ec));
    auto modified = std::chrono::duration_cast<std::chrono::seconds>(
                        std::chrono::file_clock::to_sys(entry.last_write_time(ec)).time_since_epoch())
                        .count();
    // A cached hash counts only while size and modification second are unchanged: 2048 bytes
    // changed at second 5000 give "2048/5000", and any other text causes a new hash.
    std::string key = std::to_string(size) + "/" + std::to_string(modified);
    std::string hash;
    {
      // Held for the lookup and later for the store, but not while the file is read and hashed.
      // Two requests may therefore hash the same file at once, and both store their result under
      // the same path.
      std::lock_guard<std::mutex> lock(assetMutex_);
      auto cached = assetHashes_.find(entry.path().string());
      if (cached != assetHashes_.end() && cached->second.first == key) hash = cached->second.second;
    }
    if (hash.empty()) {
      auto bytes = engine::Files::ReadText(entry.path().string());
      // A file that can no longer be read is left out, and the rest of the list still goes out.
      if (!bytes) continue;
      hash = engine::Sha256::HashHex(*bytes);
      std::lock_guard<std::mutex> lock(assetMutex_);
      assetHashes_[entry.path().string()] = {key, hash};
    }
    // The address points at the asset route of this same server, with the name escaped because it
    // may hold characters a URL does not allow.
    list.push_back({{"name", name},
                    {"hash", hash},
                    {"cdnUrl", url() + std::string(P::kAssetFilesPrefix) + engine::HttpTransport::Escape(name)},
                    {"size", size},
                    {"modified", modified}});
  }
  return Reply{200, {{"assets", list}}};
}

void BackendServer::Route() {
  using httplib::Request;
  using httplib::Response;
  using HandlerResponse = httplib::Server::HandlerResponse;

  // Counting happens before anything else, so the limit holds for every request.
  http_->set_pre_routing_handler([this](const Request& req, Response& res) {
    // Each request gets its own number. With a limit of 3, requests 1 to 3 are served, and the
    // fourth is answered with 503 and stops the server. A limit of 0 means none.
    std::int64_t count = ++requests_;
    if (options_.maxRequests > 0 && count > options_.maxRequests) {
      limitReached_ = true;
      Send(res, Reply{503, {{"error", P::kErrorServer}, {"message", "request limit reached"}}});
      // Called from a worker, so it only ends the loop; joining the thread is left to Stop.
      http_->stop();
      return HandlerResponse::Handled;
    }
    // Handled ends the request here, before routing and before its body is read.
    return RefuseBody(req, res) ? HandlerResponse::Handled : HandlerResponse::Unhandled;
  });

  // Runs the function with the state locked and returns its result by value, so the answer is
  // turned into text and sent after the lock is released.
  auto locked = [this](auto&& f) {
    std::lock_guard<std::mutex> lock(stateMutex_);
    return f(state_);
  };
  // Every protocol handler is recorded and may meet a fault first; the body has been read
  // by the time a handler runs, so the record holds it.
  // A body of unexpected types that slips past the checks is the caller's fault, not a 500.
  auto guard = [this](httplib::Server::Handler handler) {
    return [this, handler = std::move(handler)](const Request& req, Response& res) {
      if (Intercept(req, res)) return;
      try {
        handler(req, res);
      } catch (const nlohmann::json::exception&) {
        Send(res, Reply{400, {{"error", P::kErrorInvalidParameters}, {"message", "a field has the wrong type"}}});
      }
    };
  };

  // Register and refresh hand over the client id, the signature and the path along with the body,
  // where most later routes pass a bearer token. The header names are given as bare pointers, so
  // those constants must end in a NUL.
  http_->Post(std::string(P::kRegisterPath), guard([this, locked](const Request& req, Response& res) {
                auto body = RequestBody::Parse(req.body);
                Send(res, locked([&](ServerState& s) {
                       return s.Register(req.get_header_value(P::kClientIdHeader.data()),
                                         req.get_header_value(P::kSignatureHeader.data()), req.path, body);
                     }));
              }));
  http_->Post(std::string(P::kRefreshPath), guard([this, locked](const Request& req, Response& res) {
                auto body = RequestBody::Parse(req.body);
                Send(res, locked([&](ServerState& s) {
                       return s.Refresh(req.get_header_value(P::kClientIdHeader.data()),
                                        req.get_header_value(P::kSignatureHeader.data()), req.path, body);
                     }));
              }));
  http_->Put(std::string(P::kProfilePath), guard([this, locked](const Request& req, Response& res) {
               auto body = RequestBody::Parse(req.body);
               Send(res, locked([&](ServerState& s) { return s.Profile(Bearer(req), body); }));
             }));
  http_->Post(std::string(P::kAnalyticsPath), guard([this, locked](const Request& req, Response& res) {
                auto body = RequestBody::Parse(req.body);
               Send(res, locked([&](ServerState& s) { return s.Analytics(Bearer(req), body); }));
              }));
  http_->Get(std::string(P::kAppConfigPath), guard([this, locked](const Request& req, Response& res) {
               Send(res, locked([&](ServerState& s) { return s.AppConfig(Bearer(req)); }));
             }));
  http_->Get(std::string(P::kFeedsPath), guard([this, locked](const Request& req, Response& res) {
               Send(res, locked([&](ServerState& s) { return s.Feeds(Bearer(req)); }));
             }));
  http_->Post(std::string(P::kSyncPath), guard([this, locked](const Request& req, Response& res) {
                auto body = RequestBody::Parse(req.body);
               Send(res, locked([&](ServerState& s) { return s.Sync(Bearer(req), body); }));
              }));
  // The first group is everything up to the next slash, the second an action in lower-case letters
  // and hyphens: a path ending in 42/mark-read would give "42" and "mark-read". Other spellings do
  // not match this route.
  http_->Post(std::string(P::kMessagesPrefix) + "([^/]+)/([a-z-]+)",
              guard([this, locked](const Request& req, Response& res) {
                auto body = RequestBody::Parse(req.body);
                Send(res, locked([&](ServerState& s) {
                       return s.MessageAction(Bearer(req), req.matches[1].str(), req.matches[2].str(), body);
                     }));
              }));
  http_->Get(std::string(P::kAssetsPath), guard([this, locked](const Request& req, Response& res) {
               // An empty result means the caller may go on; otherwise it holds the refusal to
               // send. The list is built after the lock is released, so reading and hashing files
               // does not hold up other requests.
               if (auto refused = locked([&](ServerState& s) { return s.AuthorizeOnly(Bearer(req)); })) {
                 Send(res, *refused);
               } else {
                 Send(res, AssetList());
               }
             }));
  // The pattern lets slashes through, so a file in a subfolder can be fetched although AssetList
  // names only those at the top level.
  http_->Get(std::string(P::kAssetFilesPrefix) + "(.+)", guard([this](const Request& req, Response& res) {
               auto path = ResolveAsset(options_.assetsDir, req.matches[1].str());
               auto bytes = path ? engine::Files::ReadText(*path) : std::nullopt;
               // A name that was turned down and a file that could not be read get the same
               // answer.
               if (!bytes) {
                 Send(res, Reply{404, {{"error", P::kErrorNotFound}, {"message", "no such asset"}}});
                 return;
               }
               // No status set: httplib answers a Range request with 206 and the range.
               res.set_content(std::move(*bytes), "application/octet-stream");
             }));
  http_->Get(std::string(P::kTermsPath), guard([this, locked](const Request& req, Response& res) {
               // Reading and accepting the terms share one method, and the flag tells them apart.
               Send(res, locked([&](ServerState& s) { return s.Terms(Bearer(req), false); }));
             }));
  http_->Post(std::string(P::kTermsAcceptPath), guard([this, locked](const Request& req, Response& res) {
                Send(res, locked([&](ServerState& s) { return s.Terms(Bearer(req), true); }));
              }));
  // Fixed text that needs no state, but still wrapped in guard, so it is recorded and can meet a
  // fault like the rest.
  http_->Get(std::string(P::kTermsPagePath), guard([](const Request&, Response& res) {
               res.set_content(
                   "<html><body><h1>Terms of Service</h1><p>This is the local development back-end. It keeps your "
                   "player id, your profile fields and the analytics events the game sends, and nothing else. "
                   "Accepting lets the game open your career.</p></body></html>",
                   "text/html");
             }));
  // Opening the page is what completes the survey, so this GET changes the state. Ids with
  // anything but digits and the letters a to f do not match the route.
  http_->Get(std::string(P::kSurveyPrefix) + "([0-9a-f]+)", guard([this, locked](const Request& req, Response& res) {
               bool done = locked([&](ServerState& s) { return s.CompleteSurvey(req.matches[1].str()); });
               res.status = done ? 200 : 404;
               res.set_content(done ? "<html><body>Thank you for your answers.</body></html>"
                                    : "<html><body>Unknown survey.</body></html>",
                               "text/html");
             }));
  // This route passes its own token header and not a bearer token. The query value comes with a
  // separate flag for its presence, because a missing parameter and an empty one both read as an
  // empty string.
  http_->Post(std::string(P::kCalendarPrefix) + "([^/]+)/players/([^/]+)/events",
              guard([this, locked](const Request& req, Response& res) {
                auto body = RequestBody::Parse(req.body);
                Send(res, locked([&](ServerState& s) {
                       return s.Calendar(req.matches[1].str(), req.matches[2].str(),
                                         req.get_param_value("defaultCalendarId"), req.has_param("defaultCalendarId"),
                                         req.get_header_value("Content-Type"),
                                         req.get_header_value(P::kCalendarTokenHeader.data()),
                                         req.get_header_value(P::kCalendarEnvHeader.data()), body);
                     }));
              }));
}

}  // namespace backend_server
