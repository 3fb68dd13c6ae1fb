/*
 * Runs calls to the back-end through a map of pending calls and keeps the tokens, player and
 * profile fields they depend on. Open registers or restores a player with a signed request, and
 * ApplyAnswer takes over the tokens it brings. Later calls carry the access token: Call parks them
 * while a refresh runs, and OnRefreshed sends or fails them. OnResponse turns a transport result
 * into an ApiResult, which Complete hands to the callback. The client's ticker renews the token
 * early and uploads changed profile fields. Callbacks hold the state weakly, so a pending call
 * doesn't keep it alive.
 */
#include "engine/backend/SessionState.h"

#include "engine/backend/Application.h"
#include "engine/backend/Protocol.h"
#include "engine/backend/Sha256.h"
#include "engine/core/Log.h"
#include "engine/core/WallClock.h"

namespace Parlen::detail {

namespace {

constexpr std::string_view kSessionFile = "session.json";
// A call refreshes first when the token has less than this left; the background refresh
// starts earlier, so calls seldom wait.
constexpr std::chrono::seconds kCallMargin{5};
// With a token that lives 3600 seconds, Tick refreshes from second 3540, while Call starts waiting
// for a refresh from second 3595.
constexpr std::chrono::seconds kBackgroundMargin{60};
constexpr std::chrono::seconds kRetryDelay{15};

std::chrono::system_clock::time_point Now() { return engine::WallClock::UtcNow(); }

// Send joins this URL and the call's path as they are, so "host//" becomes "host" here. Slashes
// alone end up empty, which Call treats as offline.
std::string TrimmedUrl(std::string url) {
  while (!url.empty() && url.back() == '/') url.pop_back();
  return url;
}

// Returns null both for an absent member and for one that is not a string. The pointer refers into
// `object` and is valid only while that object lives unchanged.
const std::string* StringMember(const nlohmann::json& object, const char* name) {
  auto it = object.find(name);
  if (it == object.end() || !it->is_string()) return nullptr;
  return &it->get_ref<const std::string&>();
}

std::string TextOf(const ApiError& error) {
  if (!error.message.empty()) return error.message;
  return error.code;
}

}  // namespace

// Codes named by the back-end are tested before the status: a 503 with the banned code is
// ErrorBanned, a 503 with an unknown code is ErrorNotAvailable, and a 404 with an unknown code is
// ErrorOtherReason.
Session::ErrorCode SessionErrorFor(const ApiError& error) {
  using Code = Session::ErrorCode;
  switch (error.kind) {
    case ApiError::Kind::Offline:
    case ApiError::Kind::Network:
    case ApiError::Kind::TimedOut:
      return Code::ErrorNetworkFailure;
    case ApiError::Kind::NoSession:
      return Code::ErrorInvalidParameters;
    case ApiError::Kind::BadAnswer:
      return Code::ErrorOtherReason;
    case ApiError::Kind::Http:
      break;
  }
  if (error.code == Protocol::kErrorBanned) return Code::ErrorBanned;
  if (error.code == Protocol::kErrorPlayerNotFound) return Code::ErrorPlayerNotFound;
  if (error.code == Protocol::kErrorPlayerDeleted) return Code::ErrorPlayerDeleted;
  if (error.code == Protocol::kErrorInvalidParameters || error.code == Protocol::kErrorUnauthorized) {
    return Code::ErrorInvalidParameters;
  }
  if (error.status >= 500) return Code::ErrorNotAvailable;
  return Code::ErrorOtherReason;
}

// A server URL set on Application wins over the one in the parameters. The choice is made once and
// does not follow later changes.
SessionState::SessionState(IdentitySessionParameters parameters) : parameters_(std::move(parameters)) {
  serverUrl_ = TrimmedUrl(Application::ServerUrl().empty() ? parameters_.ServerUrl : Application::ServerUrl());
}

SessionState::~SessionState() { Forget(); }

// Ties the state to the running client when first needed, and again after OnClientGone cleared
// client_. It uses weak_from_this, so a shared_ptr must already own the state; the constructor
// can't call it.
Client& SessionState::Attach() {
  Client& client = Client::Require();
  if (client_ != &client) {
    client_ = &client;
    std::weak_ptr<SessionState> weak = weak_from_this();
    ticker_ = client.AddTicker([weak] {
      if (auto self = weak.lock()) self->Tick();
    });
    client.AddSession(weak);
  }
  return client;
}

void SessionState::Forget() {
  // client_ is used only while it is still the current instance, since a client that has ended has
  // no transport or ticker left to clean up.
  if (client_ && client_ == Client::Instance()) {
    for (auto& [id, call] : calls_) {
      if (call.transfer) client_->transport().Abort(call.transfer);
    }
    client_->RemoveTicker(ticker_);
  }
  OnClientGone();
}

// Dropping the calls drops their callbacks unrun, so the flags those would have cleared are
// cleared here; a left-over refreshing_ would block later refreshes. Tokens, player and profile
// fields stay for the next client.
void SessionState::OnClientGone() {
  calls_.clear();
  client_ = nullptr;
  ticker_ = 0;
  refreshing_ = false;
  opening_ = false;
  profileInFlight_ = false;
}

void SessionState::Dispose() {
  if (disposed_) return;
  Forget();
  disposed_ = true;
  established_ = false;
}

// Looks only at the stored file, so true means that a token is there, not that the back-end still
// accepts it. Broken JSON gives a value that is not an object.
bool SessionState::HasStoredSession() {
  Client& client = Client::Require();
  auto text = client.ReadFile(kSessionFile);
  if (!text) return false;
  auto stored = nlohmann::json::parse(*text, nullptr, false);
  return stored.is_object() && StringMember(stored, "refreshToken") && !StringMember(stored, "refreshToken")->empty();
}

// The call is filed before its way is chosen, because the later steps find it by its id. Signed
// calls skip the token checks, which lets StartRefresh use Call without starting itself again.
SessionState::CallId SessionState::Call(std::string method, std::string path, std::string body, ApiDone done,
                                        Auth auth) {
  Attach();
  CallId id = nextCall_++;
  PendingCall& call = calls_[id];
  call.method = std::move(method);
  call.path = std::move(path);
  call.body = std::move(body);
  call.auth = auth;
  call.done = std::move(done);

  if (serverUrl_.empty()) {
    PostFailure(id, ApiError{ApiError::Kind::Offline, 0, {}, "offline", nullptr});
  } else if (disposed_ || (auth == Auth::Bearer && !established_)) {
    PostFailure(id, ApiError{ApiError::Kind::NoSession, 0, {}, "no session", nullptr});
  } else if (auth == Auth::Bearer && TokenStale(kCallMargin)) {
    call.waitingForToken = true;
    StartRefresh();
  } else {
    Send(id);
  }
  return id;
}

void SessionState::Cancel(CallId id) {
  auto it = calls_.find(id);
  if (it == calls_.end()) return;
  // A transfer of 0 means nothing is being sent. Erasing the entry is then enough, since Send and
  // Complete ignore unknown ids.
  if (it->second.transfer && client_ && client_ == Client::Instance()) client_->transport().Abort(it->second.transfer);
  calls_.erase(it);
}

// Posting keeps `done` from running inside Call, before the caller has the id.
void SessionState::PostFailure(CallId id, ApiError error) {
  std::weak_ptr<SessionState> weak = weak_from_this();
  Attach().Post([weak, id, error = std::move(error)]() mutable {
    auto self = weak.lock();
    if (!self) return;
    ApiResult result;
    result.error = std::move(error);
    self->Complete(id, result);
  });
}

void SessionState::Complete(CallId id, ApiResult& result) {
  auto it = calls_.find(id);
  if (it == calls_.end()) return;
  // The callback is moved out and the entry erased before it runs, so it may start or cancel calls
  // itself, and a second result for the same id finds nothing.
  ApiDone done = std::move(it->second.done);
  calls_.erase(it);
  if (done) done(result);
}

void SessionState::Send(CallId id) {
  auto it = calls_.find(id);
  if (it == calls_.end()) return;
  PendingCall& call = it->second;
  call.waitingForToken = false;

  engine::HttpRequest request;
  request.method = call.method;
  request.url = serverUrl_ + call.path;
  // The call keeps its own copy of the body, because a 401 may make it go out a second time.
  request.body = call.body;
  request.timeoutSeconds = Application::RequestTimeout();
  request.connectTimeoutSeconds = Application::ConnectTimeout();
  request.headers.emplace_back("Content-Type", "application/json");
  request.headers.emplace_back("Accept", "application/json");
  if (call.auth == Auth::Signed) {
    request.headers.emplace_back(Protocol::kClientIdHeader, parameters_.ClientId);
    request.headers.emplace_back(
        Protocol::kSignatureHeader,
        engine::Sha256::HmacHex(parameters_.ClientSecret, Protocol::SigningText(call.method, call.path, call.body)));
  } else {
    // The token is read at sending time, so a call that waited or is retried carries the refreshed
    // one.
    request.headers.emplace_back("Authorization", std::string(Protocol::kBearerPrefix) + accessToken_);
  }
  std::weak_ptr<SessionState> weak = weak_from_this();
  call.transfer = Attach().transport().Start(std::move(request), [weak, id](engine::HttpResponse& response) {
    if (auto self = weak.lock()) self->OnResponse(id, response);
  });
}

void SessionState::OnResponse(CallId id, engine::HttpResponse& response) {
  auto it = calls_.find(id);
  if (it == calls_.end()) return;
  PendingCall& call = it->second;
  call.transfer = 0;

  ApiResult result;
  if (!response.completed()) {
    bool timedOut = response.outcome == engine::HttpResponse::Outcome::TimedOut;
    result.error = {timedOut ? ApiError::Kind::TimedOut : ApiError::Kind::Network, 0, {}, response.error, nullptr};
    Complete(id, result);
    return;
  }
  // An empty body counts as an empty object, so a 204 without content succeeds. Broken JSON does
  // not throw here but fails the is_object tests below.
  auto answer = response.body.empty() ? nlohmann::json::object() : nlohmann::json::parse(response.body, nullptr, false);
  if (response.status >= 200 && response.status < 300) {
    if (!answer.is_object()) {
      result.error = {ApiError::Kind::BadAnswer, response.status, {}, "unreadable answer from the back-end", nullptr};
    } else {
      result.ok = true;
      result.answer = std::move(answer);
    }
    Complete(id, result);
    return;
  }
  ApiError error{ApiError::Kind::Http, response.status, {}, {}, nullptr};
  if (answer.is_object()) {
    if (auto code = StringMember(answer, "error")) error.code = *code;
    if (auto message = StringMember(answer, "message")) error.message = *message;
    error.answer = std::move(answer);
  }
  if (error.message.empty()) error.message = "HTTP " + std::to_string(response.status);
  // An expired token costs one refresh and one resend. `retried` stays set on the call, so a
  // second 401 goes to the caller instead of looping.
  if (response.status == 401 && error.code == Protocol::kErrorTokenExpired && call.auth == Auth::Bearer &&
      !call.retried) {
    call.retried = true;
    call.waitingForToken = true;
    StartRefresh();
    return;
  }
  result.error = std::move(error);
  Complete(id, result);
}

bool SessionState::TokenStale(std::chrono::seconds margin) const {
  // The bound is inclusive: with a margin of 5 seconds, a token expiring at 12:00:00 is stale from
  // 11:59:55.
  return accessToken_.empty() || Now() + margin >= expiry_;
}

// Calls that find a refresh under way wait for the same answer. The request is signed, because the
// access token may be missing or expired.
void SessionState::StartRefresh() {
  if (refreshing_) return;
  refreshing_ = true;
  nlohmann::json body = {{"clientId", parameters_.ClientId}, {"clientVersion", parameters_.ClientVersion},
                         {"buildId", parameters_.BuildId},   {"distributionChannel", parameters_.DistributionChannel},
                         {"locale", parameters_.Locale},     {"refreshToken", refreshToken_}};
  std::weak_ptr<SessionState> weak = weak_from_this();
  Call(
      "POST", std::string(Protocol::kRefreshPath), body.dump(),
      [weak](ApiResult& result) {
        if (auto self = weak.lock()) self->OnRefreshed(result);
      },
      Auth::Signed);
}

void SessionState::OnRefreshed(ApiResult& result) {
  // Cleared before the waiting calls go on, so that one of them can start the next refresh.
  refreshing_ = false;
  std::string problem;
  if (result.ok && !ApplyAnswer(result.answer, problem)) {
    result.ok = false;
    result.error = {ApiError::Kind::BadAnswer, 0, {}, problem, nullptr};
  }
  // The ids are collected first, because Complete erases from calls_ and its callbacks may add or
  // cancel calls.
  std::vector<CallId> waiting;
  for (auto& [id, call] : calls_) {
    if (call.waitingForToken) waiting.push_back(id);
  }
  if (result.ok) {
    // Send does not test for staleness again, so a token that lives shorter than the call margin
    // can't cause an endless refresh.
    for (CallId id : waiting) Send(id);
    return;
  }
  nextRefreshAttempt_ = Now() + kRetryDelay;
  // A 403 ends the session here, while a 401, a 503, a network failure or an unusable answer
  // leaves it established, and Tick tries again after the delay.
  if (result.error.kind == ApiError::Kind::Http && result.error.status != 401 && result.error.status < 500) {
    // The back-end refused this player's token for good: the session is over.
    Fail(result.error);
    established_ = false;
    accessToken_.clear();
  }
  for (CallId id : waiting) {
    ApiResult failed;
    failed.error = result.error;
    Complete(id, failed);
  }
}

// The answer is checked in full before anything changes, so a rejected one leaves the present
// tokens and player as they were. Account id and environment are optional and keep their old
// values when absent.
bool SessionState::ApplyAnswer(const nlohmann::json& answer, std::string& problem) {
  const std::string* playerId = StringMember(answer, "playerId");
  const std::string* access = StringMember(answer, "accessToken");
  const std::string* refresh = StringMember(answer, "refreshToken");
  auto expiresIn = answer.find("expiresIn");
  if (!playerId || playerId->empty() || !access || access->empty() || !refresh || refresh->empty() ||
      expiresIn == answer.end() || !expiresIn->is_number() || expiresIn->get<double>() <= 0) {
    problem = "the back-end's session answer is incomplete";
    return false;
  }
  if (established_ && *playerId != player_.Id) {
    problem = "the back-end answered for another player";
    return false;
  }
  player_.Id = *playerId;
  if (auto account = StringMember(answer, "accountId")) player_.AccountId = *account;
  if (auto env = StringMember(answer, "appEnv")) appEnv_ = *env;
  accessToken_ = *access;
  refreshToken_ = *refresh;
  expiry_ = Now() + std::chrono::duration_cast<std::chrono::system_clock::duration>(
                        std::chrono::duration<double>(expiresIn->get<double>()));
  nlohmann::json stored = {{"playerId", player_.Id}, {"accountId", player_.AccountId}, {"refreshToken", refreshToken_}};
  Attach().WriteFile(kSessionFile, stored.dump(), /*secret=*/true);
  return true;
}

void SessionState::Fail(const ApiError& error) {
  Session::FailureDetails details;
  details.ErrorCode = SessionErrorFor(error);
  details.Message = TextOf(error);
  if (error.answer.is_object()) {
    if (auto reason = StringMember(error.answer, "reasonCode")) details.ReasonCode = *reason;
    if (auto until = StringMember(error.answer, "bannedUntil")) {
      if (auto parsed = DateTimeOffset::Parse(*until)) details.BannedUntil = *parsed;
    }
  }
  failure_ = details;
  // Other failures, a ban included, keep the stored token.
  if (details.ErrorCode == Session::ErrorCode::ErrorPlayerNotFound ||
      details.ErrorCode == Session::ErrorCode::ErrorPlayerDeleted) {
    Attach().DeleteFile(kSessionFile);
  }
}

// `done` gets no value on success and an error code otherwise. A disposed state returns without
// calling it; the other early refusals are posted and arrive after Open has returned.
void SessionState::Open(bool restore, OpenDone done) {
  using Code = Session::ErrorCode;
  Client& client = Attach();
  std::weak_ptr<SessionState> weak = weak_from_this();
  auto failLater = [&](Code code, std::string message) {
    client.Post([weak, done, code, message] {
      auto self = weak.lock();
      if (!self || self->disposed_) return;
      self->failure_ = Session::FailureDetails{code, message, {}, {}};
      done(code);
    });
  };
  if (disposed_) return;
  if (established_ || opening_) return failLater(Code::ErrorSessionAlreadyInitialized, "session already initialized");
  if (parameters_.ClientId.empty()) return failLater(Code::ErrorInvalidParameters, "no client id");

  nlohmann::json body = {{"clientId", parameters_.ClientId},
                         {"clientVersion", parameters_.ClientVersion},
                         {"buildId", parameters_.BuildId},
                         {"distributionChannel", parameters_.DistributionChannel},
                         {"locale", parameters_.Locale}};
  if (restore) {
    std::string token;
    if (auto text = client.ReadFile(kSessionFile)) {
      auto stored = nlohmann::json::parse(*text, nullptr, false);
      if (stored.is_object() && StringMember(stored, "refreshToken")) token = *StringMember(stored, "refreshToken");
    }
    // Without a server the request goes on with an empty token, so Call reports offline and the
    // caller gets ErrorNetworkFailure instead of ErrorPlayerNotFound.
    if (token.empty() && !serverUrl_.empty()) return failLater(Code::ErrorPlayerNotFound, "no stored session");
    body["refreshToken"] = token;
  }
  opening_ = true;
  auto path = std::string(restore ? Protocol::kRefreshPath : Protocol::kRegisterPath);
  Call(
      "POST", std::move(path), body.dump(),
      [weak, done](ApiResult& result) {
        auto self = weak.lock();
        if (!self) return;
        self->opening_ = false;
        std::string problem;
        if (result.ok && !self->ApplyAnswer(result.answer, problem)) {
          result.ok = false;
          result.error = {ApiError::Kind::BadAnswer, 0, {}, problem, nullptr};
        }
        if (!result.ok) {
          self->Fail(result.error);
          done(self->failure_->ErrorCode);
          return;
        }
        // Set before `done` runs, so that the callback can already make calls with the token.
        self->established_ = true;
        self->failure_.reset();
        auto server = result.answer.find("profileFields");
        if (server != result.answer.end() && server->is_object()) {
          // What the game set before the session opened wins over the back-end's copy.
          nlohmann::ordered_json merged = *server;
          // With {a: 1, b: 2} from the back-end and {b: 3} set locally, the result is {a: 1, b:
          // 3}.
          for (auto& [key, value] : self->profileFields_.items()) merged[key] = value;
          // Local changes leave the two versions apart, which makes Tick upload the merged fields.
          bool localChanges = self->profileVersion_ != self->profileSent_;
          self->profileFields_ = std::move(merged);
          if (!localChanges) self->profileSent_ = self->profileVersion_;
        }
        done(std::nullopt);
      },
      Auth::Signed);
}

// Merges top-level members only: a nested object replaces the old one whole. Even an empty object
// raises the version and so causes an upload.
void SessionState::MergeProfileFields(const nlohmann::ordered_json& fields) {
  if (!fields.is_object()) return;
  for (auto& [key, value] : fields.items()) profileFields_[key] = value;
  ++profileVersion_;
}

void SessionState::Tick() {
  if (disposed_ || !established_ || !client_ || client_->suspended()) return;
  auto now = Now();
  // The retry delay holds back only this background refresh; a call with a stale token starts one
  // regardless.
  if (!refreshing_ && TokenStale(kBackgroundMargin) && now >= nextRefreshAttempt_) StartRefresh();
  if (profileVersion_ != profileSent_ && !profileInFlight_ && now >= nextProfileAttempt_) UploadProfile();
}

// Sends the full set of fields, not the changes. If version 5 is in flight when a change makes it
// 6, success marks 5 as sent, and the difference makes Tick send again.
void SessionState::UploadProfile() {
  profileInFlight_ = true;
  std::uint64_t version = profileVersion_;
  std::weak_ptr<SessionState> weak = weak_from_this();
  Call("PUT", std::string(Protocol::kProfilePath), nlohmann::ordered_json{{"fields", profileFields_}}.dump(),
       [weak, version](ApiResult& result) {
         auto self = weak.lock();
         if (!self) return;
         self->profileInFlight_ = false;
         if (result.ok) {
           self->profileSent_ = std::max(self->profileSent_, version);
         } else {
           self->nextProfileAttempt_ = Now() + kRetryDelay;
           engine::Log::Warning("Parlen: profile fields not sent: " + TextOf(result.error));
         }
       });
}

CallGroup::CallGroup(std::shared_ptr<SessionState> session) : session_(std::move(session)) {}

CallGroup::~CallGroup() { CancelAll(); }

void CallGroup::Call(std::string method, std::string path, std::string body, ApiDone done) {
  // The callback needs its call's id, which is known only once Call returns, so both share this
  // slot. The result comes later, when the slot is filled and the id is in the set.
  auto slot = std::make_shared<SessionState::CallId>(0);
  std::weak_ptr<std::set<SessionState::CallId>> running = running_;
  *slot = session_->Call(std::move(method), std::move(path), std::move(body),
                         [running, slot, done = std::move(done)](ApiResult& result) {
                           if (auto set = running.lock()) set->erase(*slot);
                           done(result);
                         });
  running_->insert(*slot);
}

void CallGroup::CancelAll() {
  // Cancel drops the callbacks unrun, so they can't erase their ids; the set is emptied here
  // instead.
  auto ids = std::move(*running_);
  running_->clear();
  for (auto id : ids) session_->Cancel(id);
}

}  // namespace Parlen::detail
