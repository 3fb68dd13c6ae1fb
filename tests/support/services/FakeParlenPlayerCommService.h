/*
 * Plays a player message service that names one feed but holds no feed or message. Only Init
 * follows a script; the other asynchronous calls succeed without waiting. `ready` and
 * `hasNewMessage` belong to the test, and no call here changes them.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/services/IParlenPlayerCommService.h"
#include "tests/support/services/ScriptedStep.h"

namespace duz::test {

class FakeParlenPlayerCommService : public RuzaduVaved::Framework::Backend::IParlenPlayerCommService,
                                    public RecordingDouble {
 public:
  using RecordingDouble::RecordingDouble;
  StepScript init;
  bool ready = false;
  bool hasNewMessage = false;

  engine::Task<> Init() override {
    Record("ParlenPlayerComm.Init");
    return ScriptedTask(init, "ParlenPlayerComm.Init");
  }
  bool IsReady() override { return ready; }
  // The two feed calls leave no record, unlike Sync, so a list of expected calls must not name
  // them.
  engine::Task<> FetchFeeds() override { return ScriptedTask({}, "FetchFeeds"); }
  engine::Task<> SyncFeeds() override { return ScriptedTask({}, "SyncFeeds"); }
  engine::Task<> Sync() override {
    Record("ParlenPlayerComm.Sync");
    return ScriptedTask({}, "Sync");
  }
  std::optional<std::vector<std::string>> GetFeedNames() override { return std::vector<std::string>{"news"}; }
  std::shared_ptr<Feed> GetFeed(const std::string&) override { return nullptr; }
  // Gives no value rather than an empty list, even for the `news` feed that GetFeedNames offers.
  std::optional<std::vector<std::shared_ptr<FeedMessage>>> GetFeedMessages(const std::string&) override {
    return std::nullopt;
  }
  std::optional<std::vector<std::shared_ptr<DirectMessage>>> GetDirectMessages() override { return std::nullopt; }
  bool HasNewMessage() override { return hasNewMessage; }
  engine::Task<bool> MarkMessageAsRead(std::shared_ptr<Message>) override {
    return ScriptedTask<bool>({}, "MarkMessageAsRead", true);
  }
  engine::Task<bool> ClaimMessageReward(std::shared_ptr<Message>) override {
    return ScriptedTask<bool>({}, "ClaimMessageReward", true);
  }
  engine::Task<bool> ReportViewEvent(std::shared_ptr<Message>) override {
    return ScriptedTask<bool>({}, "ReportViewEvent", true);
  }
  void ShowSurvey(std::shared_ptr<Message>, Action onOpen, Action onClose, Action onComplete) override {
    Record("ParlenPlayerComm.ShowSurvey");
    // The whole survey runs inside this call, in the order open, complete, close. A callback may
    // be empty and is then skipped.
    if (onOpen) onOpen();
    if (onComplete) onComplete();
    if (onClose) onClose();
  }
  bool HasContainsSurvey(const std::shared_ptr<Message>&) override { return false; }
};

}  // namespace duz::test
