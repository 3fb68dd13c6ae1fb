#pragma once

#include <functional>
#include <memory>
#include <string>
#include <tuple>

#include "engine/async/CompletionSource.h"
#include "engine/di/IDisposable.h"
#include "framework/services/IParlenPlayerCommService.h"

namespace RuzaduVaved::Framework::Backend {

class ParlenSessionService;

// The back-end's messages to the player: feeds, direct messages, surveys in the in-app browser
// and the reports that go back. Ready once the session is and the client object exists; every
// waiting operation gives its outcome (true or false) and never raises.
class ParlenPlayerCommService : public IParlenPlayerCommService, public engine::IDisposable {
 public:
  using Interfaces = std::tuple<IParlenPlayerCommService, engine::IDisposable>;
  using ConstructorArgs = std::tuple<ParlenSessionService*>;
  using SuccessCallback = ::Parlen::PlayerComm::SuccessCallback;
  using ErrorCallback = ::Parlen::PlayerComm::ErrorCallback;
  static inline const std::string TAG = "ParlenPlayerComm";
  static constexpr int kMaxMessagesPerFetch = 50;

  explicit ParlenPlayerCommService(ParlenSessionService* sessionService) : sessionService(sessionService) {}
  ~ParlenPlayerCommService() override;

  // Waits for the session without a limit, then makes the client object.
  engine::Task<> Init() override;
  bool IsReady() override { return isReady; }
  engine::Task<> FetchFeeds() override;
  engine::Task<> SyncFeeds() override;
  engine::Task<> Sync() override;
  std::optional<std::vector<std::string>> GetFeedNames() override;
  std::shared_ptr<Feed> GetFeed(const std::string& feedName) override;
  std::optional<std::vector<std::shared_ptr<FeedMessage>>> GetFeedMessages(const std::string& feedName) override;
  std::optional<std::vector<std::shared_ptr<DirectMessage>>> GetDirectMessages() override;
  bool HasContainsSurvey(const std::shared_ptr<Message>& message) override;
  // Reports the survey as opened and opens its page; onClose when it closes, then onComplete
  // once a sync of the message finds its first reward claimable.
  void ShowSurvey(std::shared_ptr<Message> message, Action onOpenSurvey, Action onCloseSurvey,
                  Action onCompleteSurvey) override;
  void SyncMessage(const std::shared_ptr<Message>& message, SuccessCallback onSuccess, ErrorCallback onError);
  bool HasNewMessage() override;
  engine::Task<bool> MarkMessageAsRead(std::shared_ptr<Message> message) override;
  engine::Task<bool> ClaimMessageReward(std::shared_ptr<Message> message) override;
  engine::Task<bool> ReportViewEvent(std::shared_ptr<Message> message) override;
  void Dispose() override;

  ::Parlen::PlayerComm* Client() { return playerComm.get(); }

 private:
  // One client operation: its outcome, set by whichever callback comes.
  struct Outcome {
    bool done = false;
    bool succeeded = false;
  };
  using Operation = std::function<void(SuccessCallback, ErrorCallback)>;
  engine::Task<bool> Report(Operation operation, std::string success, std::string failure);
  bool NotReady(const char* what) const;
  void LogSyncResult();

  ParlenSessionService* sessionService;
  std::unique_ptr<::Parlen::PlayerComm> playerComm;
  engine::CompletionSource<> pending;
  bool isReady = false;
  std::shared_ptr<bool> alive = std::make_shared<bool>(true);
};

}  // namespace RuzaduVaved::Framework::Backend
