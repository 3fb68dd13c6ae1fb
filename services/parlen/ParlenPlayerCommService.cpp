/*
 * Wraps the client's message object: it is created once the session is ready, and fetches,
 * lookups, surveys and reports all go through it. The client answers through callbacks, so a
 * waiting operation shares a small outcome record with its callbacks and waits until one of them
 * marks it done. Callbacks that use the service first check through a weak pointer that it still
 * exists. Before Init has finished and after Dispose there is no client, and calls then log a
 * warning or return an empty result. A survey runs from the opened report through the browser to a
 * sync that looks for a claimable reward.
 */
#include "services/parlen/ParlenPlayerCommService.h"

#include <exception>

#include "engine/async/Waits.h"
#include "engine/backend/Browser.h"
#include "engine/core/Format.h"
#include "framework/common/ZorvikLog.h"
#include "services/parlen/ParlenSessionService.h"

namespace RuzaduVaved::Framework::Backend {

namespace {
using Common::ZorvikLog;
using ::Parlen::PlayerComm;

// A null message becomes a JSON null, so two messages of which the second is null give a list of
// two entries, the last one null.
template <class T>
std::string JsonList(const std::vector<std::shared_ptr<T>>& messages) {
  nlohmann::ordered_json list = nlohmann::ordered_json::array();
  for (const auto& m : messages) list.push_back(m ? m->ToJson() : nlohmann::ordered_json());
  // With the default error handler dump throws on invalid UTF-8. The replace handler puts a
  // replacement character there, so odd message text cannot break the logging.
  return list.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}
}  // namespace

// Callbacks test whether this flag still exists, not its value. alive is the last member declared
// and so the first destroyed; a callback raised while playerComm is being destroyed therefore
// already fails to lock.
ParlenPlayerCommService::~ParlenPlayerCommService() { *alive = false; }

// Gives true when there is no client, so callers return on true; what names the refused call in
// the log.
bool ParlenPlayerCommService::NotReady(const char* what) const {
  if (playerComm) return false;
  ZorvikLog::LogW(TAG, std::string(what) + ": Parlen PlayerComm is not initialized");
  return true;
}

engine::Task<> ParlenPlayerCommService::Init() {
  ParlenSessionService* session = sessionService;
  auto sessionReady = [session] { return session && session->IsReady(); };
  co_await engine::WaitUntil(sessionReady);
  // A call after a successful Init changes nothing. Otherwise Dispose first clears what an earlier
  // attempt left, before a new source and client are made.
  if (isReady) co_return;
  Dispose();
  pending = engine::CompletionSource<>();
  try {
    playerComm = std::make_unique<PlayerComm>(*sessionService->Session(), std::vector<std::string>{},
                                              kMaxMessagesPerFetch);
  } catch (const std::exception& e) {
    ZorvikLog::LogE(TAG, std::string("Failed to initialize Parlen PlayerComm: ") + e.what());
    pending.SetException(std::runtime_error(std::string("Parlen PlayerComm exception: ") + e.what()));
    // The caller gets the exception too. playerComm stays null and isReady false, so the other
    // methods go on refusing and Init can be called again.
    throw;
  }
  pending.SetResult();
  isReady = true;
}

// Asks for the available feeds and gives their names to the client; Sync later logs the messages
// of the feeds the client then lists.
engine::Task<> ParlenPlayerCommService::FetchFeeds() {
  if (NotReady("FetchFeeds")) co_return;
  ZorvikLog::Log(TAG, "Message feed list fetch from Parlen started");
  // Shared between this coroutine and both callbacks, so it lives as long as any of them still
  // needs it.
  auto outcome = std::make_shared<Outcome>();
  std::weak_ptr<bool> weak = alive;
  playerComm->FetchAvailableFeeds(
      [this, weak, outcome](const std::vector<PlayerComm::FeedInfo>& feeds) {
        // Marked done before the checks, so the wait below ends even if the service is gone or
        // disposed.
        outcome->done = true;
        // The service can exist without a client after Dispose, so both are tested.
        if (!weak.lock() || !playerComm) return;
        std::vector<std::string> names;
        for (const auto& feed : feeds) names.push_back(feed.Name);
        playerComm->FeedNames(std::move(names));
        ZorvikLog::Log(TAG, "Message feed list fetch is successful");
      },
      [outcome](PlayerComm::ErrorCode, const std::string&) {
        outcome->done = true;
        ZorvikLog::LogW(TAG, "Could not retrieve feed list");
      });
  auto came = [outcome] { return outcome->done; };
  co_await engine::WaitUntil(came);
  ZorvikLog::Log(TAG, "Message feed list fetch from Parlen ended");
}

engine::Task<> ParlenPlayerCommService::SyncFeeds() { co_await Sync(); }

// An error is only logged and the task still completes, so a caller cannot tell from it whether
// the sync succeeded.
engine::Task<> ParlenPlayerCommService::Sync() {
  if (NotReady("Sync")) co_return;
  ZorvikLog::Log(TAG, "Message sync from Parlen started");
  auto outcome = std::make_shared<Outcome>();
  std::weak_ptr<bool> weak = alive;
  playerComm->Sync(
      [this, weak, outcome] {
        outcome->done = true;
        if (weak.lock()) LogSyncResult();
      },
      [outcome](PlayerComm::ErrorCode code, const std::string& message) {
        outcome->done = true;
        ZorvikLog::LogW(TAG, engine::Format::Apply("Message issue {0} - {1}", ::Parlen::ToString(code), message));
      });
  auto came = [outcome] { return outcome->done; };
  co_await engine::WaitUntil(came);
  ZorvikLog::Log(TAG, "Message sync from Parlen ended");
}

// Only writes to the log. For a feed, a missing list, an empty list and a list with messages are
// reported apart.
void ParlenPlayerCommService::LogSyncResult() {
  // The success callback may come after Dispose, when the client is already gone.
  if (!playerComm) return;
  for (const std::string& name : playerComm->FeedNames()) {
    ZorvikLog::Log(TAG, "Syncing feed: " + name);
    auto messages = playerComm->GetFeedMessages(name);
    if (!messages) {
      ZorvikLog::Log(TAG, "Got null messages from " + name + ", incorrect feed name?");
    } else if (messages->empty()) {
      ZorvikLog::Log(TAG, "No feed messages available from " + name + ", incorrect feed name?");
    } else {
      ZorvikLog::Log(TAG, "Feed messages: " + JsonList(*messages));
    }
  }
  ZorvikLog::Log(TAG, "Syncing Direct Messages");
  const auto& direct = playerComm->DirectMessages();
  if (!direct) {
    ZorvikLog::Log(TAG, "Direct messages: NULL");
  } else if (direct->empty()) {
    ZorvikLog::Log(TAG, "No direct messages available for the player");
  } else {
    ZorvikLog::Log(TAG, "Direct messages: " + JsonList(*direct));
  }
}

// No value means there is no client, which callers can tell apart from an empty list of names. The
// message getters below do the same.
std::optional<std::vector<std::string>> ParlenPlayerCommService::GetFeedNames() {
  if (!playerComm) return std::nullopt;
  return playerComm->FeedNames();
}

std::shared_ptr<IParlenPlayerCommService::Feed> ParlenPlayerCommService::GetFeed(const std::string& feedName) {
  return playerComm ? playerComm->GetFeed(feedName) : nullptr;
}

std::optional<std::vector<std::shared_ptr<IParlenPlayerCommService::FeedMessage>>>
ParlenPlayerCommService::GetFeedMessages(const std::string& feedName) {
  if (!playerComm) return std::nullopt;
  return playerComm->GetFeedMessages(feedName);
}

std::optional<std::vector<std::shared_ptr<IParlenPlayerCommService::DirectMessage>>>
ParlenPlayerCommService::GetDirectMessages() {
  if (!playerComm) return std::nullopt;
  return playerComm->DirectMessages();
}

// A null message counts as one without a survey.
bool ParlenPlayerCommService::HasContainsSurvey(const std::shared_ptr<Message>& message) {
  return message && !message->GetSurveyContentElements().empty();
}

void ParlenPlayerCommService::SyncMessage(const std::shared_ptr<Message>& message, SuccessCallback onSuccess,
                                          ErrorCallback onError) {
  // Without a client neither callback is called.
  if (NotReady("SyncMessage")) return;
  playerComm->Sync(message, std::move(onSuccess), std::move(onError));
}

void ParlenPlayerCommService::ShowSurvey(std::shared_ptr<Message> message, Action onOpenSurvey, Action onCloseSurvey,
                                         Action onCompleteSurvey) {
  if (!HasContainsSurvey(message)) {
    ZorvikLog::Log(TAG, "This message doesn't contains any survey!");
    return;
  }
  // The list is known not to be empty after the check above. Only the first survey is used, even
  // if the message has more.
  auto survey = message->GetSurveyContentElements().front();
  if (survey->Url.empty()) {
    ZorvikLog::Log(TAG, "Trying to open survey with empty URL");
    return;
  }
  if (NotReady("ShowSurvey")) return;
  // The result of this report is only logged; the page opens without waiting for it.
  playerComm->ReportSurveyOpenedEvent(
      message, survey->Name, [] { ZorvikLog::Log(TAG, "Report survey success"); },
      [](PlayerComm::ErrorCode code, const std::string& text) {
        ZorvikLog::LogW(TAG, engine::Format::Apply("Report survey failure: {0} - {1}", ::Parlen::ToString(code), text));
      });
  // The browser's callback runs after this method has returned, so it holds its own copies of the
  // message and the three actions.
  std::weak_ptr<bool> weak = alive;
  ::Parlen::Browser::Open(survey->Url, [this, weak, message, onOpenSurvey, onCloseSurvey,
                                        onCompleteSurvey](::Parlen::Browser::State state) {
    if (!weak.lock()) return;
    if (state == ::Parlen::Browser::State::Shown) {
      ZorvikLog::Log(TAG, "Browser.Open: opened survey");
      if (onOpenSurvey) onOpenSurvey();
      return;
    }
    // A state other than Shown is treated as the page having closed.
    ZorvikLog::Log(TAG, "Browser.Open: closed survey for message " + message->Name + ", sync to see if it was completed");
    if (onCloseSurvey) onCloseSurvey();
    // The close action has already run by now; the completion action waits for this sync and is
    // not called if it fails.
    SyncMessage(
        message,
        [message, onCompleteSurvey] {
          // Completion is judged by the first reward alone: if the first is not claimable and the
          // second is, onCompleteSurvey is not called.
          auto rewards = message->GetRewardContentElements();
          if (rewards.empty()) {
            ZorvikLog::Log(TAG, "There is no any reward so i can't know survey completed!");
            return;
          }
          ZorvikLog::Log(TAG, engine::Format::Apply("Survey Reward.IsClaimable: {0}", rewards.front()->IsClaimable));
          if (rewards.front()->IsClaimable && onCompleteSurvey) onCompleteSurvey();
        },
        [](PlayerComm::ErrorCode code, const std::string& text) {
          ZorvikLog::LogW(TAG, engine::Format::Apply("e: {0}, msg: {1}", ::Parlen::ToString(code), text));
        });
  });
}

// Starts no sync and stops at the first unread message. Direct messages and feed messages keep
// their read state in different fields, hence two loops.
bool ParlenPlayerCommService::HasNewMessage() {
  if (!isReady || !playerComm) return false;
  if (const auto& direct = playerComm->DirectMessages(); direct && !direct->empty()) {
    for (const auto& m : *direct) {
      if (m && !m->MarkedAsRead) return true;
    }
  }
  for (const std::string& name : playerComm->FeedNames()) {
    if (auto messages = playerComm->GetFeedMessages(name)) {
      for (const auto& m : *messages) {
        if (m && !m->IsMessageRead) return true;
      }
    }
  }
  return false;
}

// Common path of the three reports below: runs the operation with two callbacks, waits for either,
// logs the matching text and returns the result. The error callback sets only done, so succeeded
// stays false. After the wait no member of the service is used.
engine::Task<bool> ParlenPlayerCommService::Report(Operation operation, std::string success, std::string failure) {
  if (!isReady || !playerComm) co_return false;
  auto outcome = std::make_shared<Outcome>();
  operation(
      [outcome] {
        outcome->done = true;
        outcome->succeeded = true;
      },
      [outcome](PlayerComm::ErrorCode, const std::string&) { outcome->done = true; });
  auto came = [outcome] { return outcome->done; };
  co_await engine::WaitUntil(came);
  if (outcome->succeeded) {
    ZorvikLog::Log(TAG, success);
  } else {
    ZorvikLog::LogW(TAG, failure);
  }
  co_return outcome->succeeded;
}

engine::Task<bool> ParlenPlayerCommService::MarkMessageAsRead(std::shared_ptr<Message> message) {
  // Null without a client; Report tests playerComm before it runs the operation that uses this
  // pointer.
  PlayerComm* client = playerComm.get();
  return Report(
      [client, message](SuccessCallback ok, ErrorCallback error) {
        client->MarkMessageAsRead(message, PlayerComm::StatusUpdateMode::ReadSingleMessage, ok, error);
      },
      "Message marked as read successfully", "Message read status marking failed");
}

engine::Task<bool> ParlenPlayerCommService::ClaimMessageReward(std::shared_ptr<Message> message) {
  PlayerComm* client = playerComm.get();
  return Report(
      [client, message](SuccessCallback ok, ErrorCallback error) { client->ClaimMessageReward(message, ok, error); },
      "Message reward claimed successfully", "Message reward claim failed");
}

engine::Task<bool> ParlenPlayerCommService::ReportViewEvent(std::shared_ptr<Message> message) {
  PlayerComm* client = playerComm.get();
  return Report(
      [client, message](SuccessCallback ok, ErrorCallback error) { client->ReportViewEvent(message, ok, error); },
      "Message view reported successfully", "Message view report failed");
}

void ParlenPlayerCommService::Dispose() {
  // Cleared first, so the service no longer counts as ready while the client is being taken down.
  isReady = false;
  if (playerComm) playerComm->Dispose();
  playerComm.reset();
  pending.SetCanceled();
}

}  // namespace RuzaduVaved::Framework::Backend
