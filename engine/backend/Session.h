#pragma once

#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "engine/backend/DateTimeOffset.h"
#include "engine/backend/IdentitySessionParameters.h"
#include "engine/backend/Player.h"

namespace Parlen {

namespace detail {
class SessionState;
}

// The player's session with the back-end. RegisterPlayer makes a new player, Restore opens
// the one whose refresh token this device stored (HasRestorableSession); either ends in
// exactly one of its callbacks, from a later Application::Update. An open session keeps
// its access token fresh by itself and stores its refresh token (owner-only file) in the
// client's folder; a restore that the back-end answers with "player not found" or "player
// deleted" forgets the stored token, so that the next start registers a new player.
class Session {
 public:
  enum class ErrorCode {
    ErrorInvalidParameters = 0,
    ErrorPlayerNotFound = 1,
    ErrorPlayerDeleted = 2,
    ErrorNotAvailable = 3,
    ErrorNetworkFailure = 4,
    ErrorSessionAlreadyInitialized = 5,
    ErrorBanned = 6,
    ErrorOtherReason = 7,
  };

  struct AccessToken {
    std::string Token;  // empty until the session is open
    DateTimeOffset Expiry;
  };

  // The last failure of Restore, RegisterPlayer or a token refresh.
  struct FailureDetails {
    Session::ErrorCode ErrorCode = Session::ErrorCode::ErrorOtherReason;
    std::string Message;
    std::string ReasonCode;
    DateTimeOffset BannedUntil;  // set for ErrorBanned
  };

  using SuccessCallback = std::function<void()>;
  using FailureCallback = std::function<void(ErrorCode)>;

  // Also starts the client (Application::Initialize) when it is not running yet.
  explicit Session(const IdentitySessionParameters& parameters);
  ~Session();
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;

  static bool HasRestorableSession();

  void Restore(SuccessCallback onSuccess, FailureCallback onFailure);
  void RegisterPlayer(SuccessCallback onSuccess, FailureCallback onFailure);

  bool IsEstablished() const;
  AccessToken GetAccessToken() const;
  std::string GetAccountId() const;  // empty until the session is open
  // Throws std::logic_error once the session is disposed.
  Player GetCurrentPlayer() const;
  std::string GetAppEnvironment() const;
  std::optional<FailureDetails> GetFailureDetails() const;
  // The back-end this session talks to (empty: none, every call fails as offline).
  std::string ServerUrl() const;

  // Profile fields are kept here at once and sent to the back-end in the background
  // (again later when that fails). SetProfileFields merges an object's members.
  void SetProfileField(const std::string& field, nlohmann::ordered_json value);
  void SetProfileFields(const nlohmann::ordered_json& fields);
  std::string GetProfileFieldsAsJsonString() const;

  // Drops what is running (no more callbacks); the stored refresh token stays.
  void Dispose();
  bool IsDisposed() const;

  // The session's shared state, for the client's other objects.
  const std::shared_ptr<detail::SessionState>& state() const { return state_; }

 private:
  std::shared_ptr<detail::SessionState> state_;
};

const char* ToString(Session::ErrorCode code);

}  // namespace Parlen
