#pragma once

#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "engine/backend/DateTimeOffset.h"

namespace Parlen {

class Session;
namespace detail {
class CallGroup;
}

// Messages from the back-end to the player: feeds shared by many players and direct
// messages, with the reports that go back. Messages are shared objects: the client updates
// the very objects it handed out when a sync or a report brings news about them. Every
// operation ends in exactly one of its callbacks, from a later Update.
class PlayerComm {
 public:
  enum class ErrorCode { ErrorNetwork = 0, ErrorInvalidParameters = 1, ErrorOther = 2 };
  enum class StatusUpdateMode { ReadUpToFeedIndex = 0, ReadSingleMessage = 1 };
  enum class ContentElementType { Link = 0, Text = 1, Reward = 2, Asset = 3, Survey = 4, Custom = 5 };
  using Properties = std::map<std::string, std::string>;

  struct MessageSchedule {
    DateTimeOffset Start;
    DateTimeOffset End;
  };

  class ContentElement {
   public:
    virtual ~ContentElement() = default;
    std::string Name;
    ContentElementType Type = ContentElementType::Text;
    std::string TypeDefinitionName;
    PlayerComm::Properties Properties;
    virtual nlohmann::ordered_json ToJson() const;
  };

  class SurveyContentElement : public ContentElement {
   public:
    std::string Id;
    std::string Url;
    std::optional<DateTimeOffset> CompletionTime;
    nlohmann::ordered_json ToJson() const override;
  };

  class RewardContentElement : public ContentElement {
   public:
    std::string ProductName;
    int ProductQuantity = 0;
    bool IsClaimable = false;
    nlohmann::ordered_json ToJson() const override;
  };

  class Message {
   public:
    virtual ~Message() = default;
    std::string Name;
    std::string Id;
    std::vector<std::shared_ptr<ContentElement>> ContentElements;
    MessageSchedule Schedule;
    PlayerComm::Properties Properties;

    std::vector<std::shared_ptr<SurveyContentElement>> GetSurveyContentElements() const;
    std::vector<std::shared_ptr<RewardContentElement>> GetRewardContentElements() const;
    virtual nlohmann::ordered_json ToJson() const;
  };

  class DirectMessage : public Message {
   public:
    DateTimeOffset MessageReceiveTime;
    std::optional<DateTimeOffset> ReadTime;
    bool MarkedAsRead = false;
    nlohmann::ordered_json ToJson() const override;
  };

  class FeedMessage : public Message {
   public:
    std::string FeedId;
    int FeedPosition = 0;
    bool IsFeedIndexRead = false;
    bool IsMessageRead = false;
    DateTimeOffset CreationTime;
    nlohmann::ordered_json ToJson() const override;
  };

  struct FeedInfo {
    std::string Name;
    std::string Id;
    PlayerComm::Properties Properties;
  };

  struct Feed {
    std::string Name;
    std::string Id;
    PlayerComm::Properties Properties;
    std::vector<std::shared_ptr<FeedMessage>> Messages;
    std::vector<std::string> ReadIds;
  };

  using SuccessCallback = std::function<void()>;
  using ErrorCallback = std::function<void(ErrorCode, const std::string&)>;
  using FeedsCallback = std::function<void(const std::vector<FeedInfo>&)>;

  PlayerComm(Session& session, std::vector<std::string> feedNames, int maxMessagesPerFetch);
  ~PlayerComm();
  PlayerComm(const PlayerComm&) = delete;
  PlayerComm& operator=(const PlayerComm&) = delete;

  // The feeds a sync fetches.
  const std::vector<std::string>& FeedNames() const { return feedNames_; }
  void FeedNames(std::vector<std::string> names) { feedNames_ = std::move(names); }
  int MaxMessagesPerFetch() const { return maxMessages_; }
  // When the last sync succeeded (not set before).
  DateTimeOffset LastSync() const { return lastSync_; }

  void FetchAvailableFeeds(FeedsCallback onSuccess, ErrorCallback onError);
  // Fetches the feeds named by FeedNames and the direct messages.
  void Sync(SuccessCallback onSuccess, ErrorCallback onError);
  // Fetches this one message again; on success the object itself is up to date.
  void Sync(const std::shared_ptr<Message>& message, SuccessCallback onSuccess, ErrorCallback onError);

  // Null, or none, for a feed the last sync did not bring.
  std::shared_ptr<Feed> GetFeed(const std::string& name) const;
  std::optional<std::vector<std::shared_ptr<FeedMessage>>> GetFeedMessages(const std::string& name) const;
  const std::vector<std::shared_ptr<Feed>>& Feeds() const { return feeds_; }
  // None before the first successful sync.
  const std::optional<std::vector<std::shared_ptr<DirectMessage>>>& DirectMessages() const { return directMessages_; }

  void MarkMessageAsRead(const std::shared_ptr<Message>& message, StatusUpdateMode mode, SuccessCallback onSuccess,
                         ErrorCallback onError);
  void ClaimMessageReward(const std::shared_ptr<Message>& message, SuccessCallback onSuccess, ErrorCallback onError);
  void ReportViewEvent(const std::shared_ptr<Message>& message, SuccessCallback onSuccess, ErrorCallback onError);
  void ReportSurveyOpenedEvent(const std::shared_ptr<Message>& message, const std::string& contentElementName,
                               SuccessCallback onSuccess, ErrorCallback onError);

  // Drops running operations without callbacks.
  void Dispose();

 private:
  void MessageCall(const std::shared_ptr<Message>& message, std::string_view action, std::string body,
                   SuccessCallback onSuccess, ErrorCallback onError);
  std::shared_ptr<Message> Held(const std::string& id) const;

  std::unique_ptr<detail::CallGroup> calls_;
  std::vector<std::string> feedNames_;
  int maxMessages_;
  DateTimeOffset lastSync_;
  std::vector<std::shared_ptr<Feed>> feeds_;
  std::optional<std::vector<std::shared_ptr<DirectMessage>>> directMessages_;
};

const char* ToString(PlayerComm::ErrorCode code);

}  // namespace Parlen
