#pragma once

#include <optional>
#include <string>

#include "engine/async/Task.h"
#include "engine/backend/DateTimeOffset.h"

namespace Parlen {
class Session;
}

namespace RuzaduVaved::Framework::Backend {

// The player's back-end session as the framework reaches it.
class IParlenSessionService {
 public:
  virtual ~IParlenSessionService() = default;
  // Restores or registers the player; completes at the first outcome, success or failure, and
  // retries on by itself after a failure.
  virtual engine::Task<> Init() = 0;
  // Nothing before Init.
  virtual ::Parlen::Session* Session() = 0;
  // Nothing without a session.
  virtual std::optional<std::string> GetParlenAccountId() = 0;
  virtual bool IsPlayerBanned() = 0;
  // Logs a warning and gives the default value when the player is not banned.
  virtual ::Parlen::DateTimeOffset GetBannedUntil() = 0;
};

}  // namespace RuzaduVaved::Framework::Backend
