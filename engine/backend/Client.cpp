/*
 * Owns the single running client and drives its frame. Update runs the callbacks posted before it,
 * then polls the transport, which delivers HTTP answers, then runs the tickers. Require creates
 * the client on first use and Stop destroys it, but a Stop from inside Update is only noted in
 * stopWhenUpdated and carried out when the outermost Update ends. The file methods work inside the
 * client's folder and return early when its name is empty.
 */
#include "engine/backend/Client.h"

#include <sys/stat.h>

#include <random>

#include "engine/backend/AnalyticsQueue.h"
#include "engine/backend/Application.h"
#include "engine/backend/SessionState.h"
#include "engine/core/Log.h"
#include "engine/platform/AtomicFile.h"
#include "engine/platform/Files.h"

namespace Parlen::detail {

namespace {
std::unique_ptr<Client> running;
bool stopWhenUpdated = false;
std::uint64_t generations = 0;
}  // namespace

Client::Client(std::string folder) : folder_(std::move(folder)), generation_(++generations) {
  if (folder_.empty()) return;
  std::string error = engine::Files::MakeFolders(folder_);
  if (!error.empty()) {
    engine::Log::Error("Parlen: cannot create its folder: " + error);
    // The client still runs without its folder; later writes then fail and log on their own.
    return;
  }
  ::chmod(folder_.c_str(), 0700);
}

Client::~Client() {
  // Sessions outlive the client when their owners keep them; they must forget its transfers.
  for (auto& weak : sessions_) {
    // A session that is already destroyed gives a null lock and is skipped.
    if (auto session = weak.lock()) session->OnClientGone();
  }
  // The queue was given a reference to this client, so it is destroyed here, while the other
  // members are still alive.
  analytics_.reset();
}

Client* Client::Instance() { return running.get(); }

Client& Client::Require() {
  if (!running) {
    running = std::make_unique<Client>(Application::DataFolder());
    stopWhenUpdated = false;
  }
  return *running;
}

void Client::Stop() {
  if (running && running->updating()) {
    stopWhenUpdated = true;
    return;
  }
  running.reset();
}

void Client::Post(std::function<void()> callback) { posted_.push_back(std::move(callback)); }

void Client::Update() {
  // A count and not a flag: a callback may call Update again, and the inner call must not destroy
  // the client under the outer one.
  ++updating_;
  // Only what was posted before this Update: a callback that posts again waits a frame.
  std::vector<std::function<void()>> due;
  due.swap(posted_);
  for (auto& callback : due) {
    // Once a Stop is noted, the callbacks left in due are dropped, not kept for later.
    if (stopWhenUpdated) break;
    callback();
  }
  if (!stopWhenUpdated) transport_.Poll();
  // Tickers may add and remove tickers: walk a copy of the ids (kept to spare an allocation a frame).
  std::vector<TickerId> ids;
  // Swapping the scratch vector out leaves a nested Update one of its own to fill.
  ids.swap(tickerScratch_);
  ids.clear();
  for (auto& [id, ticker] : tickers_) ids.push_back(id);
  for (TickerId id : ids) {
    if (stopWhenUpdated) break;
    auto it = tickers_.find(id);
    // An earlier ticker of this frame may have removed this one.
    if (it == tickers_.end()) continue;
    // Run from a copy: a ticker may remove itself, as the browser's Tick does through Close, and
    // would otherwise destroy the function it is running in.
    auto ticker = it->second;
    ticker();
  }
  ids.swap(tickerScratch_);
  --updating_;
  if (stopWhenUpdated && updating_ == 0 && running.get() == this) {
    stopWhenUpdated = false;
    running.reset();  // destroys this object: nothing may follow
  }
}

Client::TickerId Client::AddTicker(std::function<void()> ticker) {
  // Ids only grow and the map is sorted by id, which is what makes tickers run in the order they
  // were added.
  TickerId id = nextTicker_++;
  tickers_.emplace(id, std::move(ticker));
  return id;
}

void Client::RemoveTicker(TickerId id) { tickers_.erase(id); }

void Client::Deliver(const std::function<void()>& callback) {
  if (!callback) return;
  try {
    callback();
  } catch (const std::exception& e) {
    engine::Log::Error(std::string("Parlen: a callback raised: ") + e.what());
  } catch (...) {
    engine::Log::Error("Parlen: a callback raised an unknown exception");
  }
}

std::string Client::PathOf(std::string_view name) const { return engine::Files::Join(folder_, name); }

std::optional<std::string> Client::ReadFile(std::string_view name) const {
  if (folder_.empty()) return std::nullopt;
  return engine::Files::ReadText(PathOf(name));
}

bool Client::WriteFile(std::string_view name, std::string_view text, bool secret) const {
  if (folder_.empty()) return false;
  std::string error = engine::AtomicFile::Write(PathOf(name), text, secret ? 0600u : engine::AtomicFile::kDefaultMode);
  if (!error.empty()) {
    engine::Log::Warning("Parlen: cannot store " + std::string(name) + ": " + error);
    return false;
  }
  return true;
}

void Client::DeleteFile(std::string_view name) const {
  if (folder_.empty()) return;
  std::string error = engine::Files::Delete(PathOf(name));
  if (!error.empty()) engine::Log::Warning("Parlen: cannot delete " + std::string(name) + ": " + error);
}

void Client::AddSession(const std::weak_ptr<SessionState>& session) {
  // Dead entries are swept at each add, so the list does not grow with every session ever made.
  std::erase_if(sessions_, [](const std::weak_ptr<SessionState>& s) { return s.expired(); });
  sessions_.push_back(session);
}

AnalyticsQueue& Client::analytics() {
  if (!analytics_) analytics_ = std::make_unique<AnalyticsQueue>(*this);
  return *analytics_;
}

std::string Client::RandomHex(std::size_t bytes) {
  static std::mt19937_64 generator{std::random_device{}()};
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string out;
  out.reserve(bytes * 2);
  std::uint64_t word = 0;
  for (std::size_t i = 0; i < bytes; ++i) {
    // One 64-bit draw serves eight bytes, lowest first. For 16 bytes there are two draws and 32
    // characters; a byte of 0xA7 comes out as "a7".
    if (i % 8 == 0) word = generator();
    auto b = static_cast<unsigned>(word & 0xFF);
    word >>= 8;
    out += kDigits[b >> 4];
    out += kDigits[b & 15];
  }
  return out;
}

}  // namespace Parlen::detail
