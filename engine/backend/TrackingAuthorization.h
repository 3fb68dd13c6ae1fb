#pragma once

#include <functional>
#include <memory>

namespace Parlen {

// The phone's permission to track the player across apps. Android has no such request:
// there it is unavailable and always authorised. Elsewhere the player answers the prompt
// once (without a window, the prompt answer set here); the answer is kept in the client's
// folder, and later requests give it without asking. Completions come from a later Update.
class TrackingAuthorization {
 public:
  enum class Status { NotDetermined = 0, Restricted = 1, Denied = 2, Authorized = 3 };

  TrackingAuthorization();
  ~TrackingAuthorization();
  TrackingAuthorization(const TrackingAuthorization&) = delete;
  TrackingAuthorization& operator=(const TrackingAuthorization&) = delete;

  static bool IsAvailable();
  static Status GetStatus();
  void RequestAuthorization(std::function<void(Status)> completion);
  // Drops a pending completion.
  void Dispose();

  // The player's answer to the prompt (default Authorized).
  static void SetPromptAnswer(Status status);
  static int PromptCount();
  static void ResetForTests();

 private:
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

const char* ToString(TrackingAuthorization::Status status);

}  // namespace Parlen
