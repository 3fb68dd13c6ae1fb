/*
 * Gives the game its player session as a thin layer over a shared SessionState, which holds the
 * data and does the work. Restore and RegisterPlayer both open that state, differing in one flag,
 * and their outcome comes back through Reporting. The getters read the same state, some with a
 * fallback while no session is established, and disposing ends it for whoever else shares it.
 */
#include "engine/backend/Session.h"

#include <stdexcept>

#include "engine/backend/Application.h"
#include "engine/backend/SessionState.h"

namespace Parlen {

Session::Session(const IdentitySessionParameters& parameters)
    : state_(std::make_shared<detail::SessionState>(parameters)) {
  Application::Initialize();
}

// Disposes explicitly, because the state is shared and letting go of this pointer alone would not
// end it while another holder remains.
Session::~Session() { state_->Dispose(); }

// Needs no Session object, so it can be asked before deciding between Restore and RegisterPlayer.
bool Session::HasRestorableSession() { return detail::SessionState::HasStoredSession(); }

namespace {

// Joins the two callbacks into the single one that Open takes, where no error means success.
// Either may be empty and is then skipped.
detail::SessionState::OpenDone Reporting(Session::SuccessCallback onSuccess, Session::FailureCallback onFailure) {
  return [onSuccess = std::move(onSuccess), onFailure = std::move(onFailure)](std::optional<Session::ErrorCode> error) {
    detail::Client::Deliver([&] {
      if (!error) {
        if (onSuccess) onSuccess();
      } else if (onFailure) {
        onFailure(*error);
      }
    });
  };
}

}  // namespace

void Session::Restore(SuccessCallback onSuccess, FailureCallback onFailure) {
  // True asks for the stored session; RegisterPlayer passes false.
  state_->Open(true, Reporting(std::move(onSuccess), std::move(onFailure)));
}

void Session::RegisterPlayer(SuccessCallback onSuccess, FailureCallback onFailure) {
  state_->Open(false, Reporting(std::move(onSuccess), std::move(onFailure)));
}

bool Session::IsEstablished() const { return state_->established(); }

// Without an established session the result is a default token, not an error, so callers should
// check IsEstablished.
Session::AccessToken Session::GetAccessToken() const {
  AccessToken token;
  if (!state_->established()) return token;
  token.Token = state_->accessToken();
  // Expiry is kept in milliseconds, and the cast cuts off anything finer: 1.9996 s becomes 1.999
  // s.
  token.Expiry.Utc = std::chrono::time_point_cast<std::chrono::milliseconds>(state_->expiry());
  return token;
}

std::string Session::GetAccountId() const { return state_->established() ? state_->player().AccountId : std::string(); }

Player Session::GetCurrentPlayer() const {
  // Unlike the other getters here, this one throws after disposal. It doesn't test whether the
  // session is established.
  if (state_->disposed()) throw std::logic_error("Parlen: the session is disposed");
  return state_->player();
}

std::string Session::GetAppEnvironment() const { return state_->appEnvironment(); }

std::optional<Session::FailureDetails> Session::GetFailureDetails() const { return state_->failure(); }

std::string Session::ServerUrl() const { return state_->serverUrl(); }

// Wraps the value in an object with one field, so "level" and 7 become {"level":7} and take the
// same merge path as SetProfileFields.
void Session::SetProfileField(const std::string& field, nlohmann::ordered_json value) {
  nlohmann::ordered_json one = nlohmann::ordered_json::object();
  one[field] = std::move(value);
  state_->MergeProfileFields(one);
}

void Session::SetProfileFields(const nlohmann::ordered_json& fields) { state_->MergeProfileFields(fields); }

std::string Session::GetProfileFieldsAsJsonString() const { return state_->profileFields().dump(); }

void Session::Dispose() { state_->Dispose(); }

bool Session::IsDisposed() const { return state_->disposed(); }

const char* ToString(Session::ErrorCode code) {
  switch (code) {
    case Session::ErrorCode::ErrorInvalidParameters:
      return "ErrorInvalidParameters";
    case Session::ErrorCode::ErrorPlayerNotFound:
      return "ErrorPlayerNotFound";
    case Session::ErrorCode::ErrorPlayerDeleted:
      return "ErrorPlayerDeleted";
    case Session::ErrorCode::ErrorNotAvailable:
      return "ErrorNotAvailable";
    case Session::ErrorCode::ErrorNetworkFailure:
      return "ErrorNetworkFailure";
    case Session::ErrorCode::ErrorSessionAlreadyInitialized:
      return "ErrorSessionAlreadyInitialized";
    case Session::ErrorCode::ErrorBanned:
      return "ErrorBanned";
    case Session::ErrorCode::ErrorOtherReason:
      return "ErrorOtherReason";
  }
  // Covers values outside the enum; the switch has no default, so compilers can point out a code
  // without a case.
  return "ErrorOtherReason";
}

}  // namespace Parlen
