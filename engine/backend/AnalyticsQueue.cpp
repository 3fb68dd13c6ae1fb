/*
 * Holds analytics events in memory and in a JSON file, and posts them to the back-end in batches.
 * Adding or delivering events only changes events_ and sets dirty_; Tick, run by the client's
 * ticker, sends when no batch is on its way and then stores what changed. The batch on its way is
 * the first inFlight_ entries of events_. They stay there until the back-end confirms them, so
 * code that removes events must leave that front part alone.
 */
#include "engine/backend/AnalyticsQueue.h"

#include <algorithm>

#include "engine/backend/Protocol.h"
#include "engine/backend/SessionState.h"
#include "engine/core/Log.h"
#include "engine/core/WallClock.h"
#include "engine/platform/Files.h"

namespace Parlen::detail {

namespace {

constexpr std::string_view kFile = "analytics-queue.json";
// Events of a few frames go out together.
constexpr std::chrono::milliseconds kBatchInterval{500};
constexpr std::chrono::seconds kMaxRetryDelay{60};

std::chrono::system_clock::time_point Now() { return engine::WallClock::UtcNow(); }

}  // namespace

AnalyticsQueue::AnalyticsQueue(Client& client) : client_(client) {
  ticker_ = client_.AddTicker([this] { Tick(); });
  auto text = client_.ReadFile(kFile);
  if (!text) return;
  auto stored = nlohmann::ordered_json::parse(*text, nullptr, false);
  // Parsing without exceptions turns bad text into a discarded value, which is no object. Bad
  // text, a wrong top-level type and a missing list therefore all end in the branch below.
  auto events = stored.is_object() ? stored.find("events") : stored.end();
  if (events == stored.end() || !events->is_array()) {
    // Kept aside rather than overwritten: someone may want those events back.
    std::string aside = client_.PathOf(std::string(kFile) + ".corrupt");
    std::string error = engine::Files::Rename(client_.PathOf(kFile), aside);
    engine::Log::Warning("Parlen: the stored analytics events cannot be read; moved to " + aside +
                         (error.empty() ? "" : " (failed: " + error + ")"));
    return;
  }
  for (auto& event : *events) {
    if (event.is_object() && event.contains("id") && event.contains("name")) events_.push_back(std::move(event));
  }
}

AnalyticsQueue::~AnalyticsQueue() {
  // The ticker's lambda holds this, so it goes first. Events of an unanswered batch are still in
  // events_, and Store keeps them for the next run.
  client_.RemoveTicker(ticker_);
  sender_.reset();
  Store();
}

void AnalyticsQueue::Add(const std::string& name, const nlohmann::ordered_json& parameters, bool postInstall) {
  nlohmann::ordered_json event = {
      {"id", Client::RandomHex(16)},
      {"name", name},
      {"params", parameters.is_object() ? parameters : nlohmann::ordered_json::object()},
      {"time", std::chrono::duration_cast<std::chrono::milliseconds>(Now().time_since_epoch()).count()},
      {"postInstall", postInstall}};
  events_.push_back(std::move(event));
  if (events_.size() > kMaxKept) {
    // Drops start behind the batch on its way, whose reply erases by count from the front. With
    // 10001 events and 100 in flight, one event goes: the one at index 100.
    std::size_t drop = std::min(events_.size() - kMaxKept, events_.size() - inFlight_);
    engine::Log::Warning("Parlen: too many analytics events waiting; dropping the oldest " + std::to_string(drop));
    events_.erase(events_.begin() + static_cast<std::ptrdiff_t>(inFlight_),
                  events_.begin() + static_cast<std::ptrdiff_t>(inFlight_ + drop));
  }
  dirty_ = true;
}

void AnalyticsQueue::SetSender(const std::shared_ptr<SessionState>& session) {
  // The same session keeps its group, and with it the reply of a running batch. A new session
  // clears inFlight_, so the unconfirmed events are sent again.
  if (sender_ && &sender_->session() == session.get()) return;
  sender_ = std::make_unique<CallGroup>(session);
  inFlight_ = 0;
}

void AnalyticsQueue::RemoveSender(const SessionState* session) {
  // An older object's session no longer matches once a newer one took over, and then nothing
  // changes.
  if (sender_ && &sender_->session() == session) {
    sender_.reset();
    inFlight_ = 0;
  }
}

void AnalyticsQueue::FlushSoon() {
  failures_ = 0;
  nextSend_ = {};
}

void AnalyticsQueue::Tick() {
  if (!events_.empty() && inFlight_ == 0 && sender_ && sender_->session().established() && !client_.suspended() &&
      Now() >= nextSend_) {
    SendBatch();
  }
  if (dirty_) Store();
}

void AnalyticsQueue::SendBatch() {
  std::size_t count = std::min(events_.size(), kMaxBatch);
  nlohmann::ordered_json batch = nlohmann::ordered_json::array();
  for (std::size_t i = 0; i < count; ++i) batch.push_back(events_[i]);
  inFlight_ = count;
  sender_->Call("POST", std::string(Protocol::kAnalyticsPath),
                nlohmann::ordered_json{{"events", std::move(batch)}}.dump(), [this, count](ApiResult& result) {
                  inFlight_ = 0;
                  if (result.ok) {
                    // Events added since the call stand behind the batch, so the first count
                    // entries are still the ones sent.
                    events_.erase(events_.begin(), events_.begin() + static_cast<std::ptrdiff_t>(count));
                    dirty_ = true;
                    failures_ = 0;
                    nextSend_ = Now() + kBatchInterval;
                    return;
                  }
                  ++failures_;
                  // Failures in a row wait 2, 4, 8, 16, 32 and then 60 seconds: the shift stops at
                  // 64, which the maximum cuts to 60.
                  auto delay =
                      std::min<std::chrono::seconds>(kMaxRetryDelay, std::chrono::seconds(1 << std::min(failures_, 6)));
                  nextSend_ = Now() + delay;
                  engine::Log::Warning("Parlen: analytics events not delivered (" + result.error.message + "); " +
                                       std::to_string(events_.size()) + " kept for later");
                });
}

void AnalyticsQueue::Store() {
  nlohmann::ordered_json stored = {{"events", nlohmann::ordered_json::array()}};
  auto& list = stored["events"];
  for (auto& event : events_) list.push_back(event);
  // A failed write leaves dirty_ set, so the next Tick tries again. Without a folder there is
  // nowhere to write, and the flag is cleared.
  if (client_.WriteFile(kFile, stored.dump()) || client_.folder().empty()) dirty_ = false;
}

}  // namespace Parlen::detail
