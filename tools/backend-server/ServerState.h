#pragma once

#include <chrono>
#include <cstdint>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <vector>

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

  // Reads the JSON file format (the members above, by these names); false and `error` on a
  // bad document.
  static bool FromJson(const nlohmann::ordered_json& document, ServerConfig& config, std::string& error);
};

// An answer of the protocol: status and JSON body.
struct Reply {
  int status = 200;
  nlohmann::ordered_json body = nlohmann::ordered_json::object();
};

// Players, tokens, messages and analytics of the local back-end. Not thread-safe: the server
// holds one lock around every call. Players and their state live in `dataDir`/players.json,
// analytics events are appended to `dataDir`/analytics.jsonl; with no data folder both
// stay in memory.
class ServerState {
 public:
  using Clock = std::chrono::system_clock;

  ServerState(ServerConfig config, std::string dataDir);

  void SetConfig(ServerConfig config) { config_ = std::move(config); }
  const ServerConfig& config() const { return config_; }
  // Where survey pages and asset files are reached ("http://127.0.0.1:port").
  void SetSelfUrl(std::string url) { selfUrl_ = std::move(url); }

  // Requests. `clientId` and `signature` are the signing headers, `token` the bearer token.
  Reply Register(const std::string& clientId, const std::string& signature, const std::string& path,
                 const std::string& body);
  Reply Refresh(const std::string& clientId, const std::string& signature, const std::string& path,
                const std::string& body);
  Reply Profile(const std::string& token, const std::string& body);
  Reply Analytics(const std::string& token, const std::string& body);
  Reply AppConfig(const std::string& token);
  Reply Feeds(const std::string& token);
  Reply Sync(const std::string& token, const std::string& body);
  Reply MessageAction(const std::string& token, const std::string& messageId, const std::string& action,
                      const std::string& body);
  Reply AssetList(const std::string& token, const std::string& assetsDir);
  Reply Terms(const std::string& token, bool accept);
  // A survey page visit; false for an unknown survey link.
  bool CompleteSurvey(const std::string& link);
  Reply Calendar(const std::string& clientId, const std::string& playerId, const std::string& calendarId,
                 bool hasCalendarId, const std::string& contentType, const std::string& token,
                 const std::string& appEnv, const std::string& body);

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
  std::optional<Reply> CheckSignature(const std::string& clientId, const std::string& signature,
                                      const std::string& path, const std::string& body) const;
  std::optional<Reply> Blocked(const Player& player) const;
  // The player a bearer token belongs to, or the error answer.
  Player* Authorize(const std::string& token, Reply& error);
  Reply SessionAnswer(Player& player);
  Found FindMessage(const std::string& id) const;
  nlohmann::ordered_json MessageFor(const Player& player, const Found& found);
  bool Claimable(const Player& player, const nlohmann::ordered_json& message) const;
  std::string SurveyLink(const Player& player, const std::string& messageId, const std::string& elementId);
  void Load();
  void Save() const;

  ServerConfig config_;
  std::string dataDir_;
  std::string selfUrl_;
  std::chrono::seconds offset_{0};
  std::mt19937_64 random_{std::random_device{}()};
  std::map<std::string, Player> players_;
  std::map<std::string, Access> access_;
  std::map<std::string, std::pair<std::string, std::string>> surveyLinks_;  // link -> player, "message/element"
  std::set<std::string> eventIds_;
  std::vector<nlohmann::ordered_json> memoryEvents_;  // without a data folder
  std::vector<nlohmann::ordered_json> surveyOpenings_;
  std::map<std::string, std::pair<std::string, std::string>> assetHashes_;  // path -> (size and time, hash)
};

}  // namespace backend_server
