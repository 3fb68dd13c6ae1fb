/*
 * Declares an abstract contract through which callers fetch message feeds, read feed and direct
 * messages and act on a single message. Init comes first, since it creates the client object and
 * the feed names are absent until then. Fetching, syncing, marking as read, claiming and view
 * reports are tasks to await, while the getters return directly. Messages are handed over as
 * shared pointers, so a caller may keep one for as long as it needs it.
 */
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/async/Task.h"
#include "engine/backend/PlayerComm.h"

namespace RuzaduVaved::Framework::Backend {

// The back-end's player messages as the framework reaches it.
class IParlenPlayerCommService {
 public:
  using Message = ::Parlen::PlayerComm::Message;
  using Feed = ::Parlen::PlayerComm::Feed;
  using FeedMessage = ::Parlen::PlayerComm::FeedMessage;
  using DirectMessage = ::Parlen::PlayerComm::DirectMessage;
  using Action = std::function<void()>;

  virtual ~IParlenPlayerCommService() = default;
  // Fails when the client object cannot be created.
  virtual engine::Task<> Init() = 0;
  virtual bool IsReady() = 0;
  virtual engine::Task<> FetchFeeds() = 0;
  virtual engine::Task<> SyncFeeds() = 0;
  virtual engine::Task<> Sync() = 0;
  // Nothing before Init.
  virtual std::optional<std::vector<std::string>> GetFeedNames() = 0;
  virtual std::shared_ptr<Feed> GetFeed(const std::string& feedName) = 0;
  // An absent optional differs from a present but empty vector, so test the optional before
  // iterating.
  virtual std::optional<std::vector<std::shared_ptr<FeedMessage>>> GetFeedMessages(const std::string& feedName) = 0;
  virtual std::optional<std::vector<std::shared_ptr<DirectMessage>>> GetDirectMessages() = 0;
  virtual bool HasNewMessage() = 0;
  virtual engine::Task<bool> MarkMessageAsRead(std::shared_ptr<Message> message) = 0;
  virtual engine::Task<bool> ClaimMessageReward(std::shared_ptr<Message> message) = 0;
  virtual engine::Task<bool> ReportViewEvent(std::shared_ptr<Message> message) = 0;
  virtual void ShowSurvey(std::shared_ptr<Message> message, Action onOpen, Action onClose, Action onComplete) = 0;
  virtual bool HasContainsSurvey(const std::shared_ptr<Message>& message) = 0;
};

}  // namespace RuzaduVaved::Framework::Backend
