#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/backend/Client.h"
#include "engine/backend/Session.h"

namespace Parlen::detail {

// What a Session and every object made on it share: the tokens, the player, the profile
// fields, and the calls to the back-end with their token refresh. Calls end in exactly one
// `done`, always from inside Client::Update (offline and "no session" failures are posted),
// unless cancelled.
class SessionState : public std::enable_shared_from_this<SessionState> {
 public:
  using CallId = std::uint64_t;
  using OpenDone = std::function<void(std::optional<Session::ErrorCode>)>;
  enum class Auth { Bearer, Signed };

  explicit SessionState(IdentitySessionParameters parameters);
  ~SessionState();

  // `body`: the JSON text to send, empty for none.
  CallId Call(std::string method, std::string path, std::string body, ApiDone done, Auth auth = Auth::Bearer);
  void Cancel(CallId id);

  void Open(bool restore, OpenDone done);
  void Dispose();
  // The client ended: what ran on its transport is gone without callbacks.
  void OnClientGone();

  static bool HasStoredSession();

  const IdentitySessionParameters& parameters() const { return parameters_; }
  const std::string& serverUrl() const { return serverUrl_; }
  bool established() const { return established_; }
  bool disposed() const { return disposed_; }
  bool opening() const { return opening_; }
  const std::string& accessToken() const { return accessToken_; }
  std::chrono::system_clock::time_point expiry() const { return expiry_; }
  const Player& player() const { return player_; }
  const std::string& appEnvironment() const { return appEnv_; }
  const std::optional<Session::FailureDetails>& failure() const { return failure_; }
  const nlohmann::ordered_json& profileFields() const { return profileFields_; }
  void MergeProfileFields(const nlohmann::ordered_json& fields);

 private:
  struct PendingCall {
    std::string method;
    std::string path;
    std::string body;
    Auth auth = Auth::Bearer;
    ApiDone done;
    engine::HttpTransport::Id transfer = 0;
    bool retried = false;
    bool waitingForToken = false;
  };

  Client& Attach();
  void Send(CallId id);
  void OnResponse(CallId id, engine::HttpResponse& response);
  void Complete(CallId id, ApiResult& result);
  void PostFailure(CallId id, ApiError error);
  void StartRefresh();
  void OnRefreshed(ApiResult& result);
  bool ApplyAnswer(const nlohmann::json& answer, std::string& problem);
  void Fail(const ApiError& error);
  void Forget();
  void Tick();
  void UploadProfile();
  bool TokenStale(std::chrono::seconds margin) const;

  IdentitySessionParameters parameters_;
  std::string serverUrl_;
  Client* client_ = nullptr;  // while attached; the client tells us when it ends
  Client::TickerId ticker_ = 0;

  std::map<CallId, PendingCall> calls_;
  CallId nextCall_ = 1;

  bool established_ = false;
  bool disposed_ = false;
  bool opening_ = false;
  bool refreshing_ = false;
  std::string accessToken_;
  std::chrono::system_clock::time_point expiry_{};
  std::string refreshToken_;
  Player player_;
  std::string appEnv_;
  std::optional<Session::FailureDetails> failure_;
  std::chrono::system_clock::time_point nextRefreshAttempt_{};

  nlohmann::ordered_json profileFields_ = nlohmann::ordered_json::object();
  std::uint64_t profileVersion_ = 0;  // bumped by every change
  std::uint64_t profileSent_ = 0;     // the version the back-end has
  bool profileInFlight_ = false;
  std::chrono::system_clock::time_point nextProfileAttempt_{};
};

// The calls one client object has running, cancelled together when it is disposed.
class CallGroup {
 public:
  explicit CallGroup(std::shared_ptr<SessionState> session);
  ~CallGroup();
  CallGroup(const CallGroup&) = delete;
  CallGroup& operator=(const CallGroup&) = delete;

  void Call(std::string method, std::string path, std::string body, ApiDone done);
  void CancelAll();
  SessionState& session() const { return *session_; }
  const std::shared_ptr<SessionState>& sessionPointer() const { return session_; }

 private:
  std::shared_ptr<SessionState> session_;
  std::shared_ptr<std::set<SessionState::CallId>> running_ = std::make_shared<std::set<SessionState::CallId>>();
};

// The session's error code for a failed call.
Session::ErrorCode SessionErrorFor(const ApiError& error);

}  // namespace Parlen::detail
