#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "tools/backend-server/Database.h"
#include "tools/backend-server/RequestBody.h"

namespace backend_server {

// What the server is told to serve: clients and their secrets, the app configuration, the
// messages, the event calendars and whether new players must accept the terms.
struct ServerConfig {
  std::map<std::string, std::string> clients;  // client id -> secret
  std::string appEnv = "local";
  nlohmann::ordered_json configuration = nlohmann::ordered_json::object();
  nlohmann::ordered_json rules = nlohmann::ordered_json::array();
  nlohmann::ordered_json feeds = nlohmann::ordered_json::array();
  nlohmann::ordered_json directMessages = nlohmann::ordered_json::array();
  nlohmann::ordered_json calendars = nlohmann::ordered_json::array();
  bool termsRequired = true;
  double tokenLifetimeSeconds = 3600;
  // Longer lifetimes are cut to this (a hundred years), which no clock arithmetic overflows.
  static constexpr double kMaxTokenLifetimeSeconds = 100.0 * 365 * 24 * 3600;

  // Reads the JSON file format (the members above, by these names), checking every type the
  // server relies on; false and `error`, naming the field, on a bad document.
  static bool FromJson(const nlohmann::ordered_json& document, ServerConfig& config, std::string& error);
};

// An answer of the protocol: status and JSON body.
struct Reply {
  int status = 200;
  nlohmann::ordered_json body = nlohmann::ordered_json::object();
};

// Players, tokens, messages and analytics of the local back-end. Not thread-safe: the server
// holds one lock around every call. Players, their sessions, profiles and message state live
// in the SQLite database `dataDir`/players.db, each request that changes them in one
// transaction (a players.json of an older server is imported once and kept as it was);
// analytics events are appended to `dataDir`/analytics.jsonl. With no data folder all of it
// stays in memory.
class ServerState {
 public:
  using Clock = std::chrono::system_clock;
  static constexpr std::size_t kMaxProfileFields = RequestBody::kMaxMembers;
  static constexpr std::size_t kMaxProfileBytes = 1 << 20;

  ServerState(ServerConfig config, std::string dataDir);
  // Why the stored state could not be opened (a damaged database); empty when it could.
  const std::string& openError() const { return openError_; }

  void SetConfig(ServerConfig config) { config_ = std::move(config); }
  const ServerConfig& config() const { return config_; }
  // Where survey pages and asset files are reached ("http://127.0.0.1:port").
  void SetSelfUrl(std::string url) { selfUrl_ = std::move(url); }

  // Requests. `clientId` and `signature` are the signing headers, `token` the bearer token.
  // The bodies are parsed (and refused when too large) before the server's lock is taken.
  Reply Register(const std::string& clientId, const std::string& signature, const std::string& path,
                 const RequestBody& body);
  Reply Refresh(const std::string& clientId, const std::string& signature, const std::string& path,
                const RequestBody& body);
  Reply Profile(const std::string& token, const RequestBody& body);
  Reply Analytics(const std::string& token, const RequestBody& body);
  Reply AppConfig(const std::string& token);
  Reply Feeds(const std::string& token);
  Reply Sync(const std::string& token, const RequestBody& body);
  Reply MessageAction(const std::string& token, const std::string& messageId, const std::string& action,
                      const RequestBody& body);
  // Whether the token is good; the asset list itself is made without the lock.
  std::optional<Reply> AuthorizeOnly(const std::string& token);
  Reply Terms(const std::string& token, bool accept);
  // A survey page visit; false for an unknown survey link.
  bool CompleteSurvey(const std::string& link);
  Reply Calendar(const std::string& clientId, const std::string& playerId, const std::string& calendarId,
                 bool hasCalendarId, const std::string& contentType, const std::string& token,
                 const std::string& appEnv, const RequestBody& body);

  // Test controls.
  void AdvanceClock(std::chrono::seconds by) { offset_ += by; }
  bool Ban(const std::string& playerId, const std::string& untilIso, const std::string& reason);
  bool Delete(const std::string& playerId);
  std::vector<std::string> PlayerIds() const;
  std::optional<int> TermsState(const std::string& playerId) const;
  nlohmann::ordered_json ProfileFields(const std::string& playerId) const;
  std::vector<nlohmann::ordered_json> AnalyticsEvents() const;
  std::vector<nlohmann::ordered_json> SurveyOpenings() const { return surveyOpenings_; }
  std::map<std::string, int> Views() const;

 private:
  struct Player {
    std::string id;
    std::string accountId;
    std::string clientId;
    std::string refreshToken;
    std::string previousRefreshToken;
    nlohmann::ordered_json profile = nlohmann::ordered_json::object();
    int terms = 1;
    std::string bannedUntil;  // ISO 8601; empty when not banned
    std::string banReason;
    bool deleted = false;
    std::int64_t created = 0;
    std::map<std::string, std::int64_t> readTimes;  // message id -> when marked read
    std::map<std::string, int> feedIndexRead;       // feed id -> highest position read up to
    std::set<std::string> claimed;
    std::map<std::string, std::int64_t> surveysDone;  // "message/element" -> when
    std::map<std::string, int> views;
  };
  struct Access {
    std::string playerId;
    Clock::time_point expires;
  };
  struct Found {
    const nlohmann::ordered_json* message = nullptr;
    const nlohmann::ordered_json* feed = nullptr;  // null for a direct message
    int position = 0;
  };

  Clock::time_point Now() const { return Clock::now() + offset_; }
  std::int64_t NowMs() const;
  std::string NewToken();
  Reply Error(int status, std::string_view code, std::string message) const;
  std::optional<Reply> Refused(const RequestBody& body) const;
  std::optional<Reply> CheckSignature(const std::string& clientId, const std::string& signature,
                                      const std::string& path, const RequestBody& body) const;
  std::optional<Reply> Blocked(const Player& player) const;
  // The player a bearer token belongs to, or the error answer.
  Player* Authorize(const std::string& token, Reply& error);
  // A new session for `player` (stored with it), and its answer.
  Reply OpenSession(Player player);
  Found FindMessage(const std::string& id) const;
  nlohmann::ordered_json MessageFor(const Player& player, const Found& found);
  bool Claimable(const Player& player, const nlohmann::ordered_json& message) const;
  std::string SurveyLink(const Player& player, const std::string& messageId, const std::string& elementId);

  // Stores the changed player, the links made since the last store and `more`, in one
  // transaction; then the player replaces its copy in memory. False (and the links made
  // forgotten) when the database refuses.
  bool Store(const Player* player, const std::function<bool(std::string&)>& more = {});
  bool StorePlayer(const Player& player, std::string& error);
  void Load();
  void ImportPlayersFile();

  ServerConfig config_;
  std::string dataDir_;
  Database db_;
  std::string openError_;
  std::vector<std::string> newLinks_;  // survey links not stored yet
  std::string selfUrl_;
  std::chrono::seconds offset_{0};
  std::mt19937_64 random_{std::random_device{}()};
  std::map<std::string, Player> players_;
  std::map<std::string, Access> access_;
  std::map<std::string, std::pair<std::string, std::string>> surveyLinks_;  // link -> player, "message/element"
  std::set<std::string> eventIds_;
  std::vector<nlohmann::ordered_json> memoryEvents_;  // without a data folder
  std::vector<nlohmann::ordered_json> surveyOpenings_;
};

}  // namespace backend_server
