#include "tools/backend-server/ServerState.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "engine/backend/DateTimeOffset.h"
#include "engine/backend/HttpTransport.h"
#include "engine/backend/Protocol.h"
#include "engine/backend/Sha256.h"
#include "engine/core/Log.h"
#include "engine/platform/AtomicFile.h"
#include "engine/platform/Files.h"

namespace backend_server {

namespace P = Parlen::Protocol;
using ojson = nlohmann::ordered_json;

namespace {

constexpr const char* kPlayersFile = "players.json";
constexpr const char* kAnalyticsFile = "analytics.jsonl";

std::string Text(const ojson& object, const char* name) {
  auto it = object.find(name);
  return it != object.end() && it->is_string() ? it->get<std::string>() : std::string();
}

ojson ParseObject(const std::string& body) {
  auto parsed = ojson::parse(body, nullptr, false);
  return parsed.is_object() ? parsed : ojson();
}

bool IsArrayOf(const ojson& document, const char* name) {
  auto it = document.find(name);
  return it == document.end() || it->is_array();
}

}  // namespace

bool ServerConfig::FromJson(const ojson& document, ServerConfig& config, std::string& error) {
  if (!document.is_object()) {
    error = "the configuration is not a JSON object";
    return false;
  }
  for (const char* list : {"rules", "feeds", "directMessages", "calendars"}) {
    if (!IsArrayOf(document, list)) {
      error = std::string("\"") + list + "\" must be an array";
      return false;
    }
  }
  ServerConfig out;
  if (auto it = document.find("clients"); it != document.end()) {
    if (!it->is_object()) {
      error = "\"clients\" must map client ids to secrets";
      return false;
    }
    for (auto& [id, secret] : it->items()) {
      if (!secret.is_string() || secret.get<std::string>().empty()) {
        error = "the secret of client " + id + " must be a text";
        return false;
      }
      out.clients[id] = secret.get<std::string>();
    }
  }
  if (auto it = document.find("appEnv"); it != document.end() && it->is_string()) out.appEnv = it->get<std::string>();
  if (auto it = document.find("configuration"); it != document.end()) {
    if (!it->is_object()) {
      error = "\"configuration\" must be a JSON object";
      return false;
    }
    out.configuration = *it;
  }
  for (auto [name, target] :
       {std::pair{"rules", &out.rules}, std::pair{"feeds", &out.feeds},
        std::pair{"directMessages", &out.directMessages}, std::pair{"calendars", &out.calendars}}) {
    if (auto it = document.find(name); it != document.end()) *target = *it;
  }
  if (auto it = document.find("termsRequired"); it != document.end() && it->is_boolean()) {
    out.termsRequired = it->get<bool>();
  }
  if (auto it = document.find("tokenLifetimeSeconds");
      it != document.end() && it->is_number() && it->get<double>() > 0) {
    out.tokenLifetimeSeconds = it->get<double>();
  }
  config = std::move(out);
  return true;
}

ServerState::ServerState(ServerConfig config, std::string dataDir)
    : config_(std::move(config)), dataDir_(std::move(dataDir)) {
  Load();
}

std::int64_t ServerState::NowMs() const {
  return std::chrono::duration_cast<std::chrono::milliseconds>(Now().time_since_epoch()).count();
}

std::string ServerState::NewToken() {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string out;
  for (int i = 0; i < 4; ++i) {
    std::uint64_t word = random_();
    for (int j = 0; j < 16; ++j, word >>= 4) out += kDigits[word & 15];
  }
  return out;
}

Reply ServerState::Error(int status, std::string_view code, std::string message) const {
  return Reply{status, ojson{{"error", code}, {"message", std::move(message)}}};
}

std::optional<Reply> ServerState::CheckSignature(const std::string& clientId, const std::string& signature,
                                                 const std::string& path, const std::string& body) const {
  auto client = config_.clients.find(clientId);
  if (client == config_.clients.end()) return Error(401, P::kErrorUnauthorized, "unknown client");
  std::string expected = engine::Sha256::HmacHex(client->second, P::SigningText("POST", path, body));
  if (!engine::Sha256::ConstantTimeEquals(expected, signature))
    return Error(401, P::kErrorUnauthorized, "bad signature");
  auto request = ParseObject(body);
  if (request.is_null() || Text(request, "clientId") != clientId) {
    return Error(400, P::kErrorInvalidParameters, "the body must name the signing client");
  }
  return std::nullopt;
}

std::optional<Reply> ServerState::Blocked(const Player& player) const {
  if (player.deleted) return Error(410, P::kErrorPlayerDeleted, "player deleted");
  if (!player.bannedUntil.empty()) {
    auto until = Parlen::DateTimeOffset::Parse(player.bannedUntil);
    if (until && until->Utc > std::chrono::time_point_cast<std::chrono::milliseconds>(Now())) {
      Reply reply = Error(403, P::kErrorBanned, "player banned");
      reply.body["reasonCode"] = player.banReason;
      reply.body["bannedUntil"] = player.bannedUntil;
      return reply;
    }
  }
  return std::nullopt;
}

Reply ServerState::SessionAnswer(Player& player) {
  std::string access = NewToken();
  auto lifetime =
      std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(config_.tokenLifetimeSeconds));
  access_[access] = Access{player.id, Now() + lifetime};
  Save();
  return Reply{200, ojson{{"playerId", player.id},
                          {"accountId", player.accountId},
                          {"accessToken", access},
                          {"expiresIn", config_.tokenLifetimeSeconds},
                          {"refreshToken", player.refreshToken},
                          {"appEnv", config_.appEnv},
                          {"profileFields", player.profile}}};
}

Reply ServerState::Register(const std::string& clientId, const std::string& signature, const std::string& path,
                            const std::string& body) {
  if (auto refused = CheckSignature(clientId, signature, path, body)) return *refused;
  Player player;
  player.id = "p-" + NewToken().substr(0, 20);
  player.accountId = "a-" + NewToken().substr(0, 20);
  player.clientId = clientId;
  player.refreshToken = NewToken();
  player.terms = config_.termsRequired ? 1 : 2;
  player.created = NowMs();
  auto& stored = players_[player.id] = std::move(player);
  return SessionAnswer(stored);
}

Reply ServerState::Refresh(const std::string& clientId, const std::string& signature, const std::string& path,
                           const std::string& body) {
  if (auto refused = CheckSignature(clientId, signature, path, body)) return *refused;
  std::string token = Text(ParseObject(body), "refreshToken");
  if (token.empty()) return Error(400, P::kErrorInvalidParameters, "no refresh token");
  for (auto& [id, player] : players_) {
    bool current = player.refreshToken == token;
    bool previous = !player.previousRefreshToken.empty() && player.previousRefreshToken == token;
    if ((!current && !previous) || player.clientId != clientId) continue;
    if (auto blocked = Blocked(player)) return *blocked;
    // The token before the newest one stays good until the newest has been used once.
    if (current) player.previousRefreshToken = player.refreshToken;
    player.refreshToken = NewToken();
    return SessionAnswer(player);
  }
  return Error(404, P::kErrorPlayerNotFound, "no player has this refresh token");
}

ServerState::Player* ServerState::Authorize(const std::string& token, Reply& error) {
  auto it = access_.find(token);
  if (token.empty() || it == access_.end()) {
    error = Error(401, P::kErrorUnauthorized, "unknown access token");
    return nullptr;
  }
  if (Now() >= it->second.expires) {
    error = Error(401, P::kErrorTokenExpired, "access token expired");
    return nullptr;
  }
  auto player = players_.find(it->second.playerId);
  if (player == players_.end()) {
    error = Error(401, P::kErrorUnauthorized, "unknown player");
    return nullptr;
  }
  if (auto blocked = Blocked(player->second)) {
    error = *blocked;
    return nullptr;
  }
  return &player->second;
}

Reply ServerState::Profile(const std::string& token, const std::string& body) {
  Reply error;
  Player* player = Authorize(token, error);
  if (!player) return error;
  auto fields = ParseObject(body);
  auto it = fields.is_object() ? fields.find("fields") : fields.end();
  if (it == fields.end() || !it->is_object()) return Error(400, P::kErrorInvalidParameters, "no fields");
  for (auto& [key, value] : it->items()) player->profile[key] = value;
  Save();
  return Reply{200, ojson{{"fields", player->profile}}};
}

Reply ServerState::Analytics(const std::string& token, const std::string& body) {
  Reply error;
  Player* player = Authorize(token, error);
  if (!player) return error;
  auto request = ParseObject(body);
  auto events = request.is_object() ? request.find("events") : request.end();
  if (events == request.end() || !events->is_array()) return Error(400, P::kErrorInvalidParameters, "no events");
  std::string lines;
  int accepted = 0;
  for (auto& event : *events) {
    std::string id = event.is_object() ? Text(event, "id") : std::string();
    if (id.empty() || Text(event, "name").empty())
      return Error(400, P::kErrorInvalidParameters, "an event lacks id or name");
    if (!eventIds_.insert(id).second) continue;
    ojson line = {{"player", player->id}, {"received", NowMs()}, {"event", event}};
    if (dataDir_.empty()) {
      memoryEvents_.push_back(line);
    } else {
      lines += line.dump() + "\n";
    }
    ++accepted;
  }
  if (!lines.empty()) {
    std::ofstream out(engine::Files::Join(dataDir_, kAnalyticsFile), std::ios::app | std::ios::binary);
    out << lines;
    out.flush();
    if (!out) return Error(500, P::kErrorServer, "cannot store the events");
  }
  return Reply{200, ojson{{"accepted", accepted}}};
}

Reply ServerState::AppConfig(const std::string& token) {
  Reply error;
  Player* player = Authorize(token, error);
  if (!player) return error;
  std::string text = config_.configuration.dump();
  std::string secret = config_.clients.count(player->clientId) ? config_.clients.at(player->clientId) : "";
  return Reply{
      200,
      ojson{{"configuration", text}, {"signature", engine::Sha256::HmacHex(secret, text)}, {"rules", config_.rules}}};
}

Reply ServerState::Feeds(const std::string& token) {
  Reply error;
  if (!Authorize(token, error)) return error;
  ojson list = ojson::array();
  for (auto& feed : config_.feeds) {
    list.push_back({{"name", Text(feed, "name")},
                    {"id", Text(feed, "id")},
                    {"properties", feed.value("properties", ojson::object())}});
  }
  return Reply{200, ojson{{"feeds", list}}};
}

ServerState::Found ServerState::FindMessage(const std::string& id) const {
  for (auto& m : config_.directMessages) {
    if (Text(m, "id") == id) return Found{&m, nullptr, 0};
  }
  for (auto& feed : config_.feeds) {
    auto messages = feed.find("messages");
    if (messages == feed.end() || !messages->is_array()) continue;
    int position = 0;
    for (auto& m : *messages) {
      if (Text(m, "id") == id) return Found{&m, &feed, m.value("feedPosition", position)};
      ++position;
    }
  }
  return {};
}

std::string ServerState::SurveyLink(const Player& player, const std::string& messageId, const std::string& elementId) {
  std::string key = messageId + "/" + elementId;
  for (auto& [link, target] : surveyLinks_) {
    if (target.first == player.id && target.second == key) return link;
  }
  std::string link = NewToken();
  surveyLinks_[link] = {player.id, key};
  return link;
}

bool ServerState::Claimable(const Player& player, const ojson& message) const {
  std::string id = Text(message, "id");
  if (player.claimed.count(id)) return false;
  auto elements = message.find("contentElements");
  if (elements == message.end() || !elements->is_array()) return true;
  for (auto& e : *elements) {
    if (Text(e, "type") == "Survey" && !player.surveysDone.count(id + "/" + Text(e, "id"))) return false;
  }
  return true;
}

ojson ServerState::MessageFor(const Player& player, const Found& found) {
  ojson m = *found.message;
  std::string id = Text(m, "id");
  if (auto elements = m.find("contentElements"); elements != m.end() && elements->is_array()) {
    bool claimable = Claimable(player, *found.message);
    for (auto& e : *elements) {
      std::string type = Text(e, "type");
      if (type == "Survey") {
        std::string key = id + "/" + Text(e, "id");
        e["url"] = selfUrl_ + std::string(P::kSurveyPrefix) + SurveyLink(player, id, Text(e, "id"));
        e["completionTime"] = player.surveysDone.count(key) ? player.surveysDone.at(key) : 0;
      } else if (type == "Reward") {
        e["isClaimable"] = claimable;
      }
    }
  }
  auto read = player.readTimes.find(id);
  if (!found.feed) {
    m["kind"] = "direct";
    if (!m.contains("receiveTime")) m["receiveTime"] = player.created;
    m["markedAsRead"] = read != player.readTimes.end();
    m["readTime"] = read != player.readTimes.end() ? read->second : 0;
  } else {
    std::string feedId = Text(*found.feed, "id");
    auto upTo = player.feedIndexRead.find(feedId);
    m["kind"] = "feed";
    m["feedId"] = feedId;
    m["feedPosition"] = found.position;
    m["isMessageRead"] = read != player.readTimes.end();
    m["isFeedIndexRead"] = upTo != player.feedIndexRead.end() && found.position <= upTo->second;
    if (!m.contains("creationTime")) m["creationTime"] = 0;
  }
  return m;
}

Reply ServerState::Sync(const std::string& token, const std::string& body) {
  Reply error;
  Player* player = Authorize(token, error);
  if (!player) return error;
  auto request = ParseObject(body);
  if (request.is_null()) return Error(400, P::kErrorInvalidParameters, "unreadable request");
  int limit = request.value("maxMessages", 50);
  if (limit <= 0) limit = 50;
  std::set<std::string> wanted;
  if (auto names = request.find("feeds"); names != request.end() && names->is_array()) {
    for (auto& n : *names) {
      if (n.is_string()) wanted.insert(n.get<std::string>());
    }
  }
  ojson feeds = ojson::array();
  for (auto& feed : config_.feeds) {
    if (!wanted.count(Text(feed, "name"))) continue;
    ojson messages = ojson::array();
    ojson readIds = ojson::array();
    if (auto list = feed.find("messages"); list != feed.end() && list->is_array()) {
      int position = 0;
      for (auto& m : *list) {
        Found found{&m, &feed, m.value("feedPosition", position++)};
        if (player->readTimes.count(Text(m, "id"))) readIds.push_back(Text(m, "id"));
        if (static_cast<int>(messages.size()) < limit) messages.push_back(MessageFor(*player, found));
      }
    }
    feeds.push_back({{"name", Text(feed, "name")},
                     {"id", Text(feed, "id")},
                     {"properties", feed.value("properties", ojson::object())},
                     {"messages", messages},
                     {"readIds", readIds}});
  }
  ojson direct = ojson::array();
  for (auto& m : config_.directMessages) {
    if (static_cast<int>(direct.size()) >= limit) break;
    direct.push_back(MessageFor(*player, Found{&m, nullptr, 0}));
  }
  return Reply{200, ojson{{"feeds", feeds}, {"directMessages", direct}, {"syncTime", NowMs()}}};
}

Reply ServerState::MessageAction(const std::string& token, const std::string& messageId, const std::string& action,
                                 const std::string& body) {
  Reply error;
  Player* player = Authorize(token, error);
  if (!player) return error;
  Found found = FindMessage(messageId);
  if (!found.message) return Error(404, P::kErrorNotFound, "no message " + messageId);
  auto request = body.empty() ? ojson::object() : ParseObject(body);
  if (request.is_null()) return Error(400, P::kErrorInvalidParameters, "unreadable request");
  if (action == P::kMessageRead) {
    int mode = request.value("mode", 1);
    if (mode == 0 && found.feed) {
      int& upTo = player->feedIndexRead.try_emplace(Text(*found.feed, "id"), -1).first->second;
      upTo = std::max(upTo, found.position);
    } else {
      player->readTimes.try_emplace(messageId, NowMs());
    }
  } else if (action == P::kMessageClaim) {
    if (!Claimable(*player, *found.message)) return Error(409, P::kErrorNotClaimable, "nothing to claim");
    player->claimed.insert(messageId);
  } else if (action == P::kMessageView) {
    ++player->views[messageId];
  } else if (action == P::kMessageSurveyOpened) {
    surveyOpenings_.push_back({{"player", player->id}, {"message", messageId}, {"element", Text(request, "element")}});
  } else if (action != P::kMessageSync) {
    return Error(404, P::kErrorNotFound, "no action " + action);
  }
  Save();
  return Reply{200, ojson{{"message", MessageFor(*player, found)}}};
}

bool ServerState::CompleteSurvey(const std::string& link) {
  auto it = surveyLinks_.find(link);
  if (it == surveyLinks_.end()) return false;
  auto player = players_.find(it->second.first);
  if (player == players_.end()) return false;
  player->second.surveysDone.try_emplace(it->second.second, NowMs());
  Save();
  return true;
}

Reply ServerState::AssetList(const std::string& token, const std::string& assetsDir) {
  Reply error;
  if (!Authorize(token, error)) return error;
  ojson list = ojson::array();
  namespace fs = std::filesystem;
  std::error_code ec;
  std::vector<fs::directory_entry> entries;
  if (!assetsDir.empty()) {
    for (auto& entry : fs::directory_iterator(assetsDir, ec)) entries.push_back(entry);
  }
  std::sort(entries.begin(), entries.end());
  for (auto& entry : entries) {
    std::string name = entry.path().filename().string();
    if (!entry.is_regular_file(ec) || name.empty() || name.front() == '.') continue;
    auto size = static_cast<std::int64_t>(entry.file_size(ec));
    auto modified = std::chrono::duration_cast<std::chrono::seconds>(
                        std::chrono::file_clock::to_sys(entry.last_write_time(ec)).time_since_epoch())
                        .count();
    std::string key = std::to_string(size) + "/" + std::to_string(modified);
    auto& cached = assetHashes_[entry.path().string()];
    if (cached.second.empty() || cached.first != key) {
      auto bytes = engine::Files::ReadText(entry.path().string());
      if (!bytes) continue;
      cached = {key, engine::Sha256::HashHex(*bytes)};
    }
    list.push_back({{"name", name},
                    {"hash", cached.second},
                    {"cdnUrl", selfUrl_ + std::string(P::kAssetFilesPrefix) + engine::HttpTransport::Escape(name)},
                    {"size", size},
                    {"modified", modified}});
  }
  return Reply{200, ojson{{"assets", list}}};
}

Reply ServerState::Terms(const std::string& token, bool accept) {
  Reply error;
  Player* player = Authorize(token, error);
  if (!player) return error;
  if (accept && player->terms != 2) {
    player->terms = 2;
    Save();
  }
  return Reply{200, ojson{{"state", player->terms}}};
}

Reply ServerState::Calendar(const std::string& clientId, const std::string& playerId, const std::string& calendarId,
                            bool hasCalendarId, const std::string& contentType, const std::string& token,
                            const std::string& appEnv, const std::string& body) {
  if (!body.empty()) return Error(400, P::kErrorInvalidParameters, "the calendar request takes no body");
  if (contentType != "application/json")
    return Error(400, P::kErrorInvalidParameters, "Content-Type must be application/json");
  Reply error;
  Player* player = Authorize(token, error);
  if (!player) return error;
  if (appEnv != config_.appEnv) return Error(401, P::kErrorUnauthorized, "wrong app environment");
  if (player->id != playerId || player->clientId != clientId) {
    return Error(403, P::kErrorUnauthorized, "the token belongs to another player");
  }
  for (auto& calendar : config_.calendars) {
    if (!hasCalendarId || Text(calendar, "calendarId") == calendarId) return Reply{200, calendar};
  }
  return Error(404, P::kErrorNotFound, hasCalendarId ? "no calendar " + calendarId : "no calendars");
}

bool ServerState::Ban(const std::string& playerId, const std::string& untilIso, const std::string& reason) {
  auto it = players_.find(playerId);
  if (it == players_.end()) return false;
  it->second.bannedUntil = untilIso;
  it->second.banReason = reason;
  Save();
  return true;
}

bool ServerState::Delete(const std::string& playerId) {
  auto it = players_.find(playerId);
  if (it == players_.end()) return false;
  it->second.deleted = true;
  Save();
  return true;
}

std::vector<std::string> ServerState::PlayerIds() const {
  std::vector<std::string> ids;
  for (auto& [id, player] : players_) ids.push_back(id);
  return ids;
}

std::optional<int> ServerState::TermsState(const std::string& playerId) const {
  auto it = players_.find(playerId);
  if (it == players_.end()) return std::nullopt;
  return it->second.terms;
}

ojson ServerState::ProfileFields(const std::string& playerId) const {
  auto it = players_.find(playerId);
  return it == players_.end() ? ojson() : it->second.profile;
}

std::map<std::string, int> ServerState::Views() const {
  std::map<std::string, int> out;
  for (auto& [id, player] : players_) {
    for (auto& [message, count] : player.views) out[message] += count;
  }
  return out;
}

std::vector<ojson> ServerState::AnalyticsEvents() const {
  if (dataDir_.empty()) return memoryEvents_;
  std::vector<ojson> out;
  std::ifstream in(engine::Files::Join(dataDir_, kAnalyticsFile), std::ios::binary);
  for (std::string line; std::getline(in, line);) {
    auto parsed = ojson::parse(line, nullptr, false);
    if (parsed.is_object()) out.push_back(std::move(parsed));
  }
  return out;
}

void ServerState::Load() {
  if (dataDir_.empty()) return;
  (void)engine::Files::MakeFolders(dataDir_);
  for (auto& line : AnalyticsEvents()) {
    if (line.contains("event")) eventIds_.insert(Text(line["event"], "id"));
  }
  auto text = engine::Files::ReadText(engine::Files::Join(dataDir_, kPlayersFile));
  if (!text) return;
  auto stored = ojson::parse(*text, nullptr, false);
  if (!stored.is_array()) return;
  for (auto& p : stored) {
    if (!p.is_object() || Text(p, "id").empty()) continue;
    Player player;
    player.id = Text(p, "id");
    player.accountId = Text(p, "accountId");
    player.clientId = Text(p, "clientId");
    player.refreshToken = Text(p, "refreshToken");
    player.previousRefreshToken = Text(p, "previousRefreshToken");
    player.profile = p.value("profile", ojson::object());
    player.terms = p.value("terms", 1);
    player.bannedUntil = Text(p, "bannedUntil");
    player.banReason = Text(p, "banReason");
    player.deleted = p.value("deleted", false);
    player.created = p.value("created", std::int64_t{0});
    player.readTimes = p.value("readTimes", std::map<std::string, std::int64_t>{});
    player.feedIndexRead = p.value("feedIndexRead", std::map<std::string, int>{});
    player.claimed = p.value("claimed", std::set<std::string>{});
    player.surveysDone = p.value("surveysDone", std::map<std::string, std::int64_t>{});
    player.views = p.value("views", std::map<std::string, int>{});
    players_[player.id] = std::move(player);
  }
}

void ServerState::Save() const {
  if (dataDir_.empty()) return;
  ojson stored = ojson::array();
  for (auto& [id, p] : players_) {
    stored.push_back({{"id", p.id},
                      {"accountId", p.accountId},
                      {"clientId", p.clientId},
                      {"refreshToken", p.refreshToken},
                      {"previousRefreshToken", p.previousRefreshToken},
                      {"profile", p.profile},
                      {"terms", p.terms},
                      {"bannedUntil", p.bannedUntil},
                      {"banReason", p.banReason},
                      {"deleted", p.deleted},
                      {"created", p.created},
                      {"readTimes", p.readTimes},
                      {"feedIndexRead", p.feedIndexRead},
                      {"claimed", p.claimed},
                      {"surveysDone", p.surveysDone},
                      {"views", p.views}});
  }
  // Refresh tokens are credentials: the file is the user's alone.
  std::string error = engine::AtomicFile::Write(engine::Files::Join(dataDir_, kPlayersFile), stored.dump(), 0600);
  if (!error.empty()) engine::Log::Error("backend-server: cannot store the players: " + error);
}

}  // namespace backend_server
