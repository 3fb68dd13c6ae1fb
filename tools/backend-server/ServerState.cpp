/*
 * Keeps players, access tokens and survey links in memory, with a SQLite database as their lasting
 * copy, and answers the requests made on them. Load fills the maps once, when the state is built.
 * A typical handler turns the token into a player with Authorize, checks the body, edits a copy of
 * the player and gives the copy to Store, which replaces the one in memory only after the database
 * has committed. Survey links made while a reply is built wait in newLinks_ until the next Store.
 * Nothing here locks, so the caller has to let in one thread at a time.
 */
#include "tools/backend-server/ServerState.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <unordered_map>

#include "engine/backend/DateTimeOffset.h"
#include "engine/backend/HttpTransport.h"
#include "engine/backend/Protocol.h"
#include "engine/backend/Sha256.h"
#include "engine/core/Log.h"
#include "engine/platform/Files.h"
#include "engine/platform/PrintableText.h"

namespace backend_server {

namespace P = Parlen::Protocol;
using ojson = nlohmann::ordered_json;

namespace {

constexpr const char* kDatabaseFile = "players.db";
// Read by ImportPlayersFile and never written here.
constexpr const char* kPlayersFile = "players.json";
// One JSON object to a line. Analytics appends to it and AnalyticsEvents reads it back.
constexpr const char* kAnalyticsFile = "analytics.jsonl";

// Runs at each start, and IF NOT EXISTS makes that harmless. It also means that a column added
// here does not reach a table that already exists. The `profile` and `state` columns hold JSON
// texts; times are in milliseconds.
constexpr const char* kSchema = R"(
CREATE TABLE IF NOT EXISTS meta(key TEXT PRIMARY KEY, value TEXT NOT NULL);
CREATE TABLE IF NOT EXISTS players(id TEXT PRIMARY KEY, account_id TEXT NOT NULL, client_id TEXT NOT NULL,
  refresh_token TEXT NOT NULL, previous_refresh_token TEXT NOT NULL, terms INTEGER NOT NULL,
  banned_until TEXT NOT NULL, ban_reason TEXT NOT NULL, deleted INTEGER NOT NULL, created INTEGER NOT NULL,
  profile TEXT NOT NULL, state TEXT NOT NULL);
CREATE TABLE IF NOT EXISTS sessions(token TEXT PRIMARY KEY, player_id TEXT NOT NULL, expires INTEGER NOT NULL);
CREATE TABLE IF NOT EXISTS survey_links(link TEXT PRIMARY KEY, player_id TEXT NOT NULL, target TEXT NOT NULL);
)";

// Gives an empty string when the field is missing, is no text or `object` is no object. Callers
// therefore treat empty and absent alike, and need no check of the type first.
std::string Text(const ojson& object, const char* name) {
  if (!object.is_object()) return {};
  auto it = object.find(name);
  return it != object.end() && it->is_string() ? it->get<std::string>() : std::string();
}

// `name` of `object` as an integer: `fallback` when absent, none when of another type.
std::optional<std::int64_t> Integer(const ojson& object, const char* name, std::int64_t fallback) {
  auto it = object.find(name);
  if (it == object.end()) return fallback;
  // A number written with a fraction is a float to the parser, so 20 is taken and 20.0 gives none.
  if (!it->is_number_integer()) return std::nullopt;
  return it->get<std::int64_t>();
}

// Checks the shape of a configuration document, naming the first field that is wrong.
class ConfigCheck {
 public:
  // Has a meaning only after one of the checks has returned false.
  std::string error;

  // `is` is the type test to apply, and `where` the path in front of the name: with "feeds[0]."
  // and "id" the error reads "feeds[0].id must be a text". An absent field passes unless it is
  // required. A field that is present but null is tested like any other value, so it fails a test
  // for text.
  bool Type(const ojson& parent, const char* name, const std::string& where, bool (ojson::*is)() const noexcept,
            const char* what, bool required = false) {
    auto it = parent.find(name);
    if (it == parent.end()) {
      if (required) error = where + name + " is missing";
      return !required;
    }
    if (((*it).*is)()) return true;
    error = where + name + " must be " + what;
    return false;
  }
  // These checks let later code read a message without testing again: `value("feedPosition",
  // ...)`, for one, throws when the field has another type. The path grows on the way down, as in
  // "feeds[0].messages[2].contentElements[1].name must be a text".
  bool Message(const ojson& m, const std::string& where) {
    if (!m.is_object()) return Fail(where + " must be an object");
    if (!Type(m, "id", where + ".", &ojson::is_string, "a text", true) ||
        !Type(m, "name", where + ".", &ojson::is_string, "a text") ||
        !Type(m, "properties", where + ".", &ojson::is_object, "an object") ||
        !Type(m, "feedPosition", where + ".", &ojson::is_number_integer, "an integer") ||
        !Type(m, "receiveTime", where + ".", &ojson::is_number_integer, "an integer") ||
        !Type(m, "creationTime", where + ".", &ojson::is_number_integer, "an integer") ||
        !Type(m, "contentElements", where + ".", &ojson::is_array, "an array")) {
      return false;
    }
    if (auto elements = m.find("contentElements"); elements != m.end()) {
      for (std::size_t i = 0; i < elements->size(); ++i) {
        const ojson& e = (*elements)[i];
        std::string at = where + ".contentElements[" + std::to_string(i) + "]";
        if (!e.is_object()) return Fail(at + " must be an object");
        for (const char* text : {"name", "type", "id", "productName"}) {
          if (!Type(e, text, at + ".", &ojson::is_string, "a text")) return false;
        }
        if (!Type(e, "properties", at + ".", &ojson::is_object, "an object")) return false;
      }
    }
    return true;
  }
  bool Fail(std::string what) {
    error = std::move(what);
    return false;
  }
};

}  // namespace

// Everything is gathered in `out` and moved to `config` at the very end, so a refused document
// leaves the caller's configuration as it was. Fields that are absent keep the defaults of
// ServerConfig.
bool ServerConfig::FromJson(const ojson& document, ServerConfig& config, std::string& error) {
  if (!document.is_object()) {
    error = "the configuration is not a JSON object";
    return false;
  }
  ConfigCheck check;
  // Has to come before the loops further down, which index these lists as arrays.
  for (const char* list : {"rules", "feeds", "directMessages", "calendars"}) {
    if (!check.Type(document, list, "", &ojson::is_array, "an array")) {
      error = check.error;
      return false;
    }
  }
  ServerConfig out;
  if (auto it = document.find("clients"); it != document.end()) {
    if (!it->is_object()) {
      error = "clients must map client ids to secrets";
      return false;
    }
    for (auto& [id, secret] : it->items()) {
      if (!secret.is_string() || secret.get<std::string>().empty()) {
        // The message names the client but does not print the value it was given.
        error = "clients." + id + " (the secret of client " + id + ") must be a text";
        return false;
      }
      out.clients[id] = secret.get<std::string>();
    }
  }
  bool ok = check.Type(document, "appEnv", "", &ojson::is_string, "a text") &&
            check.Type(document, "configuration", "", &ojson::is_object, "a JSON object") &&
            check.Type(document, "termsRequired", "", &ojson::is_boolean, "true or false") &&
            check.Type(document, "tokenLifetimeSeconds", "", &ojson::is_number, "a number");
  if (ok) {
    // `ok` is part of each inner loop's condition, so after the first failure no further check
    // runs and check.error keeps naming the first wrong field. Items of "rules" only have to be
    // objects; their contents are not looked at.
    for (const char* list : {"feeds", "directMessages", "calendars", "rules"}) {
      auto it = document.find(list);
      if (it == document.end()) continue;
      for (std::size_t i = 0; ok && i < it->size(); ++i) {
        const ojson& item = (*it)[i];
        std::string at = std::string(list) + "[" + std::to_string(i) + "]";
        if (std::string_view(list) == "directMessages") {
          ok = check.Message(item, at);
        } else if (!item.is_object()) {
          ok = check.Fail(at + " must be an object");
        } else if (std::string_view(list) == "calendars") {
          ok = check.Type(item, "calendarId", at + ".", &ojson::is_string, "a text", true);
        } else if (std::string_view(list) == "feeds") {
          ok = check.Type(item, "name", at + ".", &ojson::is_string, "a text", true) &&
               check.Type(item, "id", at + ".", &ojson::is_string, "a text", true) &&
               check.Type(item, "properties", at + ".", &ojson::is_object, "an object") &&
               check.Type(item, "messages", at + ".", &ojson::is_array, "an array");
          if (auto messages = item.find("messages"); ok && messages != item.end()) {
            for (std::size_t j = 0; ok && j < messages->size(); ++j) {
              ok = check.Message((*messages)[j], at + ".messages[" + std::to_string(j) + "]");
            }
          }
        }
      }
    }
  }
  if (!ok) {
    error = check.error;
    return false;
  }
  if (auto it = document.find("appEnv"); it != document.end()) out.appEnv = it->get<std::string>();
  if (auto it = document.find("configuration"); it != document.end()) out.configuration = *it;
  for (auto [name, target] :
       {std::pair{"rules", &out.rules}, std::pair{"feeds", &out.feeds},
        std::pair{"directMessages", &out.directMessages}, std::pair{"calendars", &out.calendars}}) {
    if (auto it = document.find(name); it != document.end()) *target = *it;
  }
  if (auto it = document.find("termsRequired"); it != document.end()) out.termsRequired = it->get<bool>();
  if (auto it = document.find("tokenLifetimeSeconds"); it != document.end()) {
    double seconds = it->get<double>();
    // Written as a negation so that a NaN is refused as well as 0 and negative numbers. Too long a
    // lifetime is no error: it is cut to the maximum.
    if (!(seconds > 0)) {
      error = "tokenLifetimeSeconds must be above 0";
      return false;
    }
    out.tokenLifetimeSeconds = std::min(seconds, kMaxTokenLifetimeSeconds);
  }
  config = std::move(out);
  return true;
}

// A failure to load does not throw. Load leaves the reason in openError_ and stops where it was,
// so the maps may be empty or half filled then.
ServerState::ServerState(ServerConfig config, std::string dataDir)
    : config_(std::move(config)), dataDir_(std::move(dataDir)) {
  Load();
}

// Milliseconds since the epoch of Clock, the form in which times go into the database and into
// replies.
std::int64_t ServerState::NowMs() const {
  return std::chrono::duration_cast<std::chrono::milliseconds>(Now().time_since_epoch()).count();
}

std::string ServerState::NewToken() {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string out;
  for (int i = 0; i < 4; ++i) {
    std::uint64_t word = random_();
    // Takes four bits at a time, lowest first, so a word that ends in hex 3a starts its part of
    // the token with "a3". Four words of 16 digits make 64 characters.
    for (int j = 0; j < 16; ++j, word >>= 4) out += kDigits[word & 15];
  }
  return out;
}

// The common shape of a failure: a code under "error" for programs and a text under "message" for
// people. Blocked adds further fields to it.
Reply ServerState::Error(int status, std::string_view code, std::string message) const {
  return Reply{status, ojson{{"error", code}, {"message", std::move(message)}}};
}

std::optional<Reply> ServerState::Refused(const RequestBody& body) const {
  // An empty body has no problem and passes, so a handler that needs a document must still test
  // for one.
  if (!body.problem().empty()) return Error(400, P::kErrorInvalidParameters, "unreadable request: " + body.problem());
  return std::nullopt;
}

// The signature is made over the path and the exact bytes of the body, which is why RequestBody
// keeps the text. It is checked before anything is said about the JSON: a request with a wrong
// signature gets 401 even if its body is unreadable too. None means the request may go on.
std::optional<Reply> ServerState::CheckSignature(const std::string& clientId, const std::string& signature,
                                                 const std::string& path, const RequestBody& body) const {
  auto client = config_.clients.find(clientId);
  if (client == config_.clients.end()) return Error(401, P::kErrorUnauthorized, "unknown client");
  std::string expected = engine::Sha256::HmacHex(client->second, P::SigningText("POST", path, body.text()));
  // Takes the same time wherever the two texts first differ, so timing does not tell how much of a
  // guess was right.
  if (!engine::Sha256::ConstantTimeEquals(expected, signature))
    return Error(401, P::kErrorUnauthorized, "bad signature");
  if (auto refused = Refused(body)) return refused;
  // Ties the content to the signer: a body that names another client than the one whose secret
  // signed it is refused.
  if (!body.IsObject() || Text(body.json(), "clientId") != clientId) {
    return Error(400, P::kErrorInvalidParameters, "the body must name the signing client");
  }
  return std::nullopt;
}

// Deletion is tested first, so a player both deleted and banned gets 410. A ban ends by itself:
// once its time is no longer ahead of Now() the player passes, although the two ban fields stay
// filled.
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

// The last step of both Register and Refresh. `player` is a changed or new copy, not yet in
// players_; Store writes it and the session row in one transaction, so there is never a new
// refresh token without its session or the reverse. The token enters access_ only after that, so a
// failed write leaves no token that works.
Reply ServerState::OpenSession(Player player) {
  std::string token = NewToken();
  auto lifetime =
      std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(config_.tokenLifetimeSeconds));
  Access access{player.id, Now() + lifetime};
  auto expires = std::chrono::duration_cast<std::chrono::milliseconds>(access.expires.time_since_epoch()).count();
  if (!Store(&player, [&](std::string& error) {
        return db_.Run("INSERT INTO sessions(token, player_id, expires) VALUES(?, ?, ?)", {token, player.id, expires},
                       error);
      })) {
    return Error(500, P::kErrorServer, "cannot store the session");
  }
  access_[token] = access;
  // Read from the map again, so the reply shows what was stored.
  const Player& stored = players_.at(player.id);
  return Reply{200, ojson{{"playerId", stored.id},
                          {"accountId", stored.accountId},
                          {"accessToken", token},
                          {"expiresIn", config_.tokenLifetimeSeconds},
                          {"refreshToken", stored.refreshToken},
                          {"appEnv", config_.appEnv},
                          {"profileFields", stored.profile}}};
}

Reply ServerState::Register(const std::string& clientId, const std::string& signature, const std::string& path,
                            const RequestBody& body) {
  if (auto refused = CheckSignature(clientId, signature, path, body)) return *refused;
  Player player;
  // The ids use the first 20 digits of a token behind a prefix; the refresh token keeps all 64.
  player.id = "p-" + NewToken().substr(0, 20);
  player.accountId = "a-" + NewToken().substr(0, 20);
  player.clientId = clientId;
  player.refreshToken = NewToken();
  // The two values that Terms works with: 1 while acceptance is still due, 2 when accepted or not
  // required.
  player.terms = config_.termsRequired ? 1 : 2;
  player.created = NowMs();
  return OpenSession(std::move(player));
}

Reply ServerState::Refresh(const std::string& clientId, const std::string& signature, const std::string& path,
                           const RequestBody& body) {
  if (auto refused = CheckSignature(clientId, signature, path, body)) return *refused;
  std::string token = Text(body.json(), "refreshToken");
  if (token.empty()) return Error(400, P::kErrorInvalidParameters, "no refresh token");
  // A linear search, since players are keyed by id and not by token. A token that belongs to a
  // player of another client is passed over and ends in the same 404 as an unknown one.
  for (auto& [id, player] : players_) {
    bool current = player.refreshToken == token;
    bool previous = !player.previousRefreshToken.empty() && player.previousRefreshToken == token;
    if ((!current && !previous) || player.clientId != clientId) continue;
    if (auto blocked = Blocked(player)) return *blocked;
    Player changed = player;
    // The token before the newest one stays good until the newest has been used once.
    if (current) changed.previousRefreshToken = changed.refreshToken;
    // A worked case: the player holds T1 and sends it, so T1 becomes the previous token and T2 the
    // newest. If that answer is lost, the client sends T1 again: it matches as previous, stays
    // previous, and T3 takes the place of T2. Once T3 is used it becomes the previous token
    // itself, and T1 stops working.
    changed.refreshToken = NewToken();
    return OpenSession(std::move(changed));
  }
  return Error(404, P::kErrorPlayerNotFound, "no player has this refresh token");
}

// Gives the player behind an access token, or null with the answer to send in `error`. The pointer
// leads into players_, so handlers must not edit through it: they change a copy and call Store, or
// memory and database would differ after a failed write.
ServerState::Player* ServerState::Authorize(const std::string& token, Reply& error) {
  auto it = access_.find(token);
  if (token.empty() || it == access_.end()) {
    error = Error(401, P::kErrorUnauthorized, "unknown access token");
    return nullptr;
  }
  // Expiry has a code of its own, so a client can tell a token to be refreshed from one that was
  // never known. The exact moment of expiry already counts as expired, as it does in Load's
  // clean-up.
  if (Now() >= it->second.expires) {
    error = Error(401, P::kErrorTokenExpired, "access token expired");
    return nullptr;
  }
  auto player = players_.find(it->second.playerId);
  if (player == players_.end()) {
    error = Error(401, P::kErrorUnauthorized, "unknown player");
    return nullptr;
  }
  // Asked on every request, so a ban or deletion also stops tokens handed out before it.
  if (auto blocked = Blocked(player->second)) {
    error = *blocked;
    return nullptr;
  }
  return &player->second;
}

// For callers that need the refusal but not the player; none means the token is good.
std::optional<Reply> ServerState::AuthorizeOnly(const std::string& token) {
  Reply error;
  if (!Authorize(token, error)) return error;
  return std::nullopt;
}

Reply ServerState::Profile(const std::string& token, const RequestBody& body) {
  Reply error;
  Player* player = Authorize(token, error);
  if (!player) return error;
  if (auto refused = Refused(body)) return *refused;
  // For a body that is no object, `it` is set to the end, and the test below returns before it is
  // read.
  auto it = body.IsObject() ? body.json().find("fields") : body.json().end();
  if (!body.IsObject() || it == body.json().end() || !it->is_object()) {
    return Error(400, P::kErrorInvalidParameters, "no fields");
  }
  // One pass over both: an index of the stored names, then each field replaced or added.
  Player changed = *player;
  // The map's own insert would look for the name again from the start: use it as the vector it is.
  auto& fields = static_cast<std::vector<ojson::object_t::value_type>&>(changed.profile.get_ref<ojson::object_t&>());
  // Holds positions, not pointers, because emplace_back below may move the vector's elements. With
  // a and b stored and b and c sent, b is found at 1 and replaced, and c is added at 2, so the
  // stored order a, b stays.
  std::unordered_map<std::string, std::size_t> index;
  index.reserve(fields.size() + it->size());
  for (std::size_t i = 0; i < fields.size(); ++i) index.emplace(fields[i].first, i);
  for (auto& [key, value] : it->items()) {
    if (auto found = index.find(key); found != index.end()) {
      fields[found->second].second = value;
    } else {
      // The position is noted before the field is added, when size() is still the index it will
      // get.
      index.emplace(key, fields.size());
      fields.emplace_back(key, value);
    }
  }
  // Both limits are applied to the merged result, so a full profile can still have its fields
  // replaced. Only the copy has changed so far, and a refusal simply drops it.
  if (fields.size() > kMaxProfileFields) {
    return Error(400, P::kErrorInvalidParameters,
                 "a profile holds at most " + std::to_string(kMaxProfileFields) + " fields");
  }
  if (changed.profile.dump().size() > kMaxProfileBytes) {
    return Error(400, P::kErrorInvalidParameters,
                 "a profile holds at most " + std::to_string(kMaxProfileBytes) + " bytes");
  }
  if (!Store(&changed)) return Error(500, P::kErrorServer, "cannot store the profile");
  // Store has assigned the copy to the same map entry, so `player` shows the merged profile here.
  return Reply{200, ojson{{"fields", player->profile}}};
}

Reply ServerState::Analytics(const std::string& token, const RequestBody& body) {
  Reply error;
  Player* player = Authorize(token, error);
  if (!player) return error;
  if (auto refused = Refused(body)) return *refused;
  auto events = body.IsObject() ? body.json().find("events") : body.json().end();
  if (!body.IsObject() || events == body.json().end() || !events->is_array()) {
    return Error(400, P::kErrorInvalidParameters, "no events");
  }
  // The whole batch is checked before any event is taken, so one bad event refuses all of them and
  // leaves nothing written.
  for (auto& event : *events) {
    if (Text(event, "id").empty() || Text(event, "name").empty())
      return Error(400, P::kErrorInvalidParameters, "an event lacks id or name");
  }
  std::string lines;
  std::set<std::string> ids;
  std::vector<ojson> memory;
  for (auto& event : *events) {
    std::string id = Text(event, "id");
    // Drops an event that was accepted earlier as well as a repeat inside this batch. A client may
    // thus send a batch again when it did not see the answer.
    if (eventIds_.count(id) || !ids.insert(id).second) continue;
    ojson line = {{"player", player->id}, {"received", NowMs()}, {"event", event}};
    if (dataDir_.empty()) {
      memory.push_back(std::move(line));
    } else {
      // Bytes that are not valid UTF-8 are replaced, where a plain dump would throw.
      lines += line.dump(-1, ' ', false, ojson::error_handler_t::replace) + "\n";
    }
  }
  if (!lines.empty()) {
    std::ofstream out(engine::Files::Join(dataDir_, kAnalyticsFile), std::ios::app | std::ios::binary);
    out << lines;
    // The stream buffers, so a write error may show only after the flush; testing before it could
    // miss one.
    out.flush();
    if (!out) return Error(500, P::kErrorServer, "cannot store the events");
  }
  // The ids are remembered only after the write has succeeded, so that events refused with 500 are
  // not taken for repeats when they come again.
  eventIds_.insert(ids.begin(), ids.end());
  for (auto& line : memory) memoryEvents_.push_back(std::move(line));
  // Counts new events only: a batch of three of which one was known answers 2.
  return Reply{200, ojson{{"accepted", ids.size()}}};
}

Reply ServerState::AppConfig(const std::string& token) {
  Reply error;
  Player* player = Authorize(token, error);
  if (!player) return error;
  std::string text = config_.configuration.dump();
  std::string secret = config_.clients.count(player->clientId) ? config_.clients.at(player->clientId) : "";
  // The configuration is sent as a text inside the JSON, not as an object, so that the client can
  // check the signature over exactly the bytes that were signed.
  return Reply{
      200,
      ojson{{"configuration", text}, {"signature", engine::Sha256::HmacHex(secret, text)}, {"rules", config_.rules}}};
}

// Lists the feeds without their messages; Sync delivers those for the names a client asks for.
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

// Direct messages are searched first, so an id used in both places means the direct one. The
// result points into config_, and `feed` stays null for a direct message, which is how callers
// tell the two kinds apart. An unknown id gives a null message.
ServerState::Found ServerState::FindMessage(const std::string& id) const {
  for (auto& m : config_.directMessages) {
    if (Text(m, "id") == id) return Found{&m, nullptr, 0};
  }
  for (auto& feed : config_.feeds) {
    auto messages = feed.find("messages");
    if (messages == feed.end() || !messages->is_array()) continue;
    int position = 0;
    for (auto& m : *messages) {
      // A message without a "feedPosition" of its own takes its index in the list, counted from 0.
      if (Text(m, "id") == id) return Found{&m, &feed, m.value("feedPosition", position)};
      ++position;
    }
  }
  return {};
}

// Gives the same link each time for the same player, message and element. A new one is only in
// memory at first and queued in newLinks_, so whoever causes this call has to call Store before
// the link is sent out; otherwise a restart would forget it.
std::string ServerState::SurveyLink(const Player& player, const std::string& messageId, const std::string& elementId) {
  std::string key = messageId + "/" + elementId;
  for (auto& [link, target] : surveyLinks_) {
    if (target.first == player.id && target.second == key) return link;
  }
  std::string link = NewToken();
  surveyLinks_[link] = {player.id, key};
  newLinks_.push_back(link);
  return link;
}

// A message can be claimed once, and only when each of its surveys is done. For message m1 with a
// survey s1, surveysDone must hold "m1/s1". A message without elements has nothing to wait for.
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

// Builds the message as this player sees it, on a copy, so the configuration stays the same for
// everyone. It may create survey links, which is why it is not const and why its callers store
// afterwards.
ojson ServerState::MessageFor(const Player& player, const Found& found) {
  ojson m = *found.message;
  std::string id = Text(m, "id");
  if (auto elements = m.find("contentElements"); elements != m.end() && elements->is_array()) {
    // Worked out once for the whole message: every reward in it becomes claimable together.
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
    // A configured time wins; without one, a direct message counts as received when the player was
    // created.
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
    // With read up to 3, positions 0 to 3 are read and 4 is not. With no entry for the feed none
    // is. This is apart from isMessageRead, which looks at this one message.
    m["isFeedIndexRead"] = upTo != player.feedIndexRead.end() && found.position <= upTo->second;
    if (!m.contains("creationTime")) m["creationTime"] = 0;
  }
  return m;
}

Reply ServerState::Sync(const std::string& token, const RequestBody& body) {
  Reply error;
  Player* player = Authorize(token, error);
  if (!player) return error;
  if (auto refused = Refused(body)) return *refused;
  if (!body.IsObject()) return Error(400, P::kErrorInvalidParameters, "unreadable request");
  auto requested = Integer(body.json(), "maxMessages", 50);
  if (!requested) return Error(400, P::kErrorInvalidParameters, "maxMessages must be an integer");
  // A value out of range falls back to 50 and is not cut to the nearest bound: 0, -3 and 5000 all
  // give 50, while 1000 is kept. The limit holds for each feed and for the direct messages
  // separately.
  int limit = *requested > 0 && *requested <= 1000 ? static_cast<int>(*requested) : 50;
  std::set<std::string> wanted;
  if (auto names = body.json().find("feeds"); names != body.json().end()) {
    if (!names->is_array()) return Error(400, P::kErrorInvalidParameters, "feeds must be an array of names");
    for (auto& n : *names) {
      // Names that are no texts are passed over. Without any names, no feed is returned, only the
      // direct messages.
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
        // The counter advances for every message, also for one that brings its own position, so it
        // agrees with FindMessage.
        Found found{&m, &feed, m.value("feedPosition", position++)};
        // Stands before the limit test on purpose: readIds covers the whole feed, including
        // messages that no longer fit in the reply.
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
  // A sync changes no player, so it writes only when MessageFor made links. The links must be
  // stored before the reply that carries them.
  if (!newLinks_.empty() && !Store(nullptr)) return Error(500, P::kErrorServer, "cannot store the survey links");
  return Reply{200, ojson{{"feeds", feeds}, {"directMessages", direct}, {"syncTime", NowMs()}}};
}

Reply ServerState::MessageAction(const std::string& token, const std::string& messageId, const std::string& action,
                                 const RequestBody& body) {
  Reply error;
  Player* player = Authorize(token, error);
  if (!player) return error;
  Found found = FindMessage(messageId);
  if (!found.message) return Error(404, P::kErrorNotFound, "no message " + messageId);
  if (auto refused = Refused(body)) return *refused;
  // Actions may come without a body, and an empty one counts as {}. A body that has text must be
  // an object.
  if (!body.text().empty() && !body.IsObject()) return Error(400, P::kErrorInvalidParameters, "unreadable request");
  const ojson request = body.IsObject() ? body.json() : ojson::object();
  Player changed = *player;
  if (action == P::kMessageRead) {
    auto mode = Integer(request, "mode", 1);
    if (!mode) return Error(400, P::kErrorInvalidParameters, "mode must be an integer");
    // Mode 0 marks a feed as read up to this message. Any other mode, or a direct message, marks
    // just the message itself.
    if (*mode == 0 && found.feed) {
      // A new entry starts at -1, below position 0, and the maximum keeps the mark from moving
      // back when an older message is opened later.
      int& upTo = changed.feedIndexRead.try_emplace(Text(*found.feed, "id"), -1).first->second;
      upTo = std::max(upTo, found.position);
    } else {
      // try_emplace leaves an existing entry alone, so the time of the first read stays.
      changed.readTimes.try_emplace(messageId, NowMs());
    }
  } else if (action == P::kMessageClaim) {
    if (!Claimable(changed, *found.message)) return Error(409, P::kErrorNotClaimable, "nothing to claim");
    changed.claimed.insert(messageId);
  } else if (action == P::kMessageView) {
    ++changed.views[messageId];
  } else if (action == P::kMessageSurveyOpened) {
    // Tests with contains first, because operator[] on a const object must not be given a missing
    // key.
    if (request.contains("element") && !request["element"].is_string()) {
      return Error(400, P::kErrorInvalidParameters, "element must be a text");
    }
    // Kept in memory only; it is not part of the player that Store writes.
    surveyOpenings_.push_back({{"player", changed.id}, {"message", messageId}, {"element", Text(request, "element")}});
  } else if (action != P::kMessageSync) {
    return Error(404, P::kErrorNotFound, "no action " + action);
  }
  // Built from the changed copy so that the reply shows the action's effect, and before Store so
  // that links it creates go into the same transaction.
  ojson message = MessageFor(changed, found);
  if (!Store(&changed)) return Error(500, P::kErrorServer, "cannot store the message state");
  return Reply{200, ojson{{"message", message}}};
}

// The link alone says which player and which element are meant, so no access token is needed.
// Completing a survey again keeps the first time. False means an unknown link or player, or a
// failed write.
bool ServerState::CompleteSurvey(const std::string& link) {
  auto it = surveyLinks_.find(link);
  if (it == surveyLinks_.end()) return false;
  auto player = players_.find(it->second.first);
  if (player == players_.end()) return false;
  Player changed = player->second;
  changed.surveysDone.try_emplace(it->second.second, NowMs());
  return Store(&changed);
}

Reply ServerState::Terms(const std::string& token, bool accept) {
  Reply error;
  Player* player = Authorize(token, error);
  if (!player) return error;
  // Accepting twice writes once. After a successful Store `player` shows the new value, so the
  // reply is right on both paths.
  if (accept && player->terms != 2) {
    Player changed = *player;
    changed.terms = 2;
    if (!Store(&changed)) return Error(500, P::kErrorServer, "cannot store the terms");
  }
  return Reply{200, ojson{{"state", player->terms}}};
}

// The form of the request is checked before the token, so a wrong body or Content-Type gives 400
// whoever asks. The token must then belong to the very player and client named in the request.
Reply ServerState::Calendar(const std::string& clientId, const std::string& playerId, const std::string& calendarId,
                            bool hasCalendarId, const std::string& contentType, const std::string& token,
                            const std::string& appEnv, const RequestBody& body) {
  if (!body.text().empty()) return Error(400, P::kErrorInvalidParameters, "the calendar request takes no body");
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
    // Without a calendarId the first configured calendar is the answer.
    if (!hasCalendarId || Text(calendar, "calendarId") == calendarId) return Reply{200, calendar};
  }
  return Error(404, P::kErrorNotFound, hasCalendarId ? "no calendar " + calendarId : "no calendars");
}

// The time is kept as text and read by Blocked on each request, so an empty or past `untilIso`
// lifts a ban. False means an unknown player or a failed write.
bool ServerState::Ban(const std::string& playerId, const std::string& untilIso, const std::string& reason) {
  auto it = players_.find(playerId);
  if (it == players_.end()) return false;
  Player changed = it->second;
  changed.bannedUntil = untilIso;
  changed.banReason = reason;
  return Store(&changed);
}

// Sets a mark and keeps the row, so the player's tokens get 410 from then on instead of being
// unknown.
bool ServerState::Delete(const std::string& playerId) {
  auto it = players_.find(playerId);
  if (it == players_.end()) return false;
  Player changed = it->second;
  changed.deleted = true;
  return Store(&changed);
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
  // Null for an unknown player, which differs from the empty object of a player without fields.
  return it == players_.end() ? ojson() : it->second.profile;
}

std::map<std::string, int> ServerState::Views() const {
  std::map<std::string, int> out;
  for (auto& [id, player] : players_) {
    // Adds up over the players: two views by one and three by another give 5 for the message.
    for (auto& [message, count] : player.views) out[message] += count;
  }
  return out;
}

std::vector<ojson> ServerState::AnalyticsEvents() const {
  if (dataDir_.empty()) return memoryEvents_;
  std::vector<ojson> out;
  std::ifstream in(engine::Files::Join(dataDir_, kAnalyticsFile), std::ios::binary);
  for (std::string line; std::getline(in, line);) {
    // A line that does not parse, such as one cut short, is skipped and the rest is still read. A
    // missing file gives an empty list.
    auto parsed = ojson::parse(line, nullptr, false);
    if (parsed.is_object()) out.push_back(std::move(parsed));
  }
  return out;
}

namespace {

// The names here must match those in TakeState: a field added on one side only is not there after
// a restart.
ojson PlayerState(const auto& p) {
  return {{"readTimes", p.readTimes}, {"feedIndexRead", p.feedIndexRead}, {"claimed", p.claimed},
          {"surveysDone", p.surveysDone}, {"views", p.views}};
}

// Reads `name` of `object` into `out` when it is there; a value of another type is left out
// and named in `wrong`.
template <class T>
void Take(const ojson& object, const char* name, T& out, std::vector<std::string>& wrong) {
  auto it = object.find(name);
  if (it == object.end()) return;
  try {
    // get throws before the assignment, so `out` keeps its earlier value when the type is wrong.
    out = it->get<T>();
  } catch (const nlohmann::json::exception&) {
    wrong.emplace_back(name);
  }
}

void TakeState(const ojson& state, auto& p, std::vector<std::string>& wrong) {
  Take(state, "readTimes", p.readTimes, wrong);
  Take(state, "feedIndexRead", p.feedIndexRead, wrong);
  Take(state, "claimed", p.claimed, wrong);
  Take(state, "surveysDone", p.surveysDone, wrong);
  Take(state, "views", p.views, wrong);
}

}  // namespace

// The order of the values has to follow the column list, and Load reads the columns by number in
// that order. The whole row is replaced each time, so `p` must be complete.
bool ServerState::StorePlayer(const Player& p, std::string& error) {
  return db_.Run(
      "INSERT OR REPLACE INTO players(id, account_id, client_id, refresh_token, previous_refresh_token, terms, "
      "banned_until, ban_reason, deleted, created, profile, state) VALUES(?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
      {p.id, p.accountId, p.clientId, p.refreshToken, p.previousRefreshToken, std::int64_t{p.terms}, p.bannedUntil,
       p.banReason, std::int64_t{p.deleted}, p.created, p.profile.dump(-1, ' ', false, ojson::error_handler_t::replace),
       PlayerState(p).dump()},
      error);
}

// Writes the player, the waiting survey links and whatever `more` adds in one transaction;
// `player` may be null when only links are due. Memory follows the outcome: the player is replaced
// after a commit and untouched after a failure.
bool ServerState::Store(const Player* player, const std::function<bool(std::string&)>& more) {
  std::string error;
  bool stored = db_.Transaction(
      [&](std::string& e) {
        if (player && !StorePlayer(*player, e)) return false;
        for (const auto& link : newLinks_) {
          const auto& target = surveyLinks_.at(link);
          if (!db_.Run("INSERT OR REPLACE INTO survey_links(link, player_id, target) VALUES(?, ?, ?)",
                       {link, target.first, target.second}, e)) {
            return false;
          }
        }
        return !more || more(e);
      },
      error);
  if (!stored) {
    engine::Log::Error("backend-server: cannot store the players: " + engine::PrintableText::Escape(error));
    // The links were added to the map when they were made. Left there after a failure, they would
    // be found again by SurveyLink and sent out without ever being stored.
    for (const auto& link : newLinks_) surveyLinks_.erase(link);
  } else if (player) {
    players_[player->id] = *player;
  }
  // Cleared in both cases: the links are either in the database now or gone from the map.
  newLinks_.clear();
  return stored;
}

// With an empty dataDir_ the path stays empty and the database is in memory, so the same code
// serves a state that leaves no files. The first failure goes to openError_ and ends the loading.
void ServerState::Load() {
  std::string path;
  if (!dataDir_.empty()) {
    if (std::string error = engine::Files::MakeFolders(dataDir_); !error.empty()) {
      openError_ = error;
      return;
    }
    path = engine::Files::Join(dataDir_, kDatabaseFile);
  }
  std::string error;
  if (!db_.Open(path, error) || !db_.Exec(kSchema, error)) {
    openError_ = error;
    return;
  }
  bool read = db_.Query(
      "SELECT id, account_id, client_id, refresh_token, previous_refresh_token, terms, banned_until, ban_reason, "
      "deleted, created, profile, state FROM players",
      {},
      [&](const Database::Row& row) {
        Player p;
        p.id = row.Text(0);
        p.accountId = row.Text(1);
        p.clientId = row.Text(2);
        p.refreshToken = row.Text(3);
        p.previousRefreshToken = row.Text(4);
        p.terms = static_cast<int>(row.Integer(5));
        p.bannedUntil = row.Text(6);
        p.banReason = row.Text(7);
        p.deleted = row.Integer(8) != 0;
        p.created = row.Integer(9);
        auto profile = ojson::parse(row.Text(10), nullptr, false);
        if (profile.is_object()) p.profile = std::move(profile);
        std::vector<std::string> wrong;
        TakeState(ojson::parse(row.Text(11), nullptr, false), p, wrong);
        players_[p.id] = std::move(p);
      },
      error);
  auto now = std::chrono::duration_cast<std::chrono::milliseconds>(Now().time_since_epoch()).count();
  // Expired sessions are deleted before the rest is read, so access_ starts with live tokens only.
  // The chain of && stops at the first failure and keeps its message.
  read = read && db_.Run("DELETE FROM sessions WHERE expires <= ?", {now}, error) &&
         db_.Query("SELECT token, player_id, expires FROM sessions", {},
                   [&](const Database::Row& row) {
                     access_[row.Text(0)] =
                         Access{row.Text(1), Clock::time_point(std::chrono::milliseconds(row.Integer(2)))};
                   },
                   error) &&
         db_.Query("SELECT link, player_id, target FROM survey_links", {},
                   [&](const Database::Row& row) { surveyLinks_[row.Text(0)] = {row.Text(1), row.Text(2)}; }, error);
  if (!read) {
    openError_ = path + ": " + error;
    return;
  }
  if (dataDir_.empty()) return;
  // Restores the ids of events already in the file, so that an event sent again after a restart is
  // still seen as a repeat.
  for (auto& line : AnalyticsEvents()) {
    if (line.contains("event")) eventIds_.insert(Text(line["event"], "id"));
  }
  // Must come after the players are read, as it skips those that players_ already has.
  ImportPlayersFile();
}

void ServerState::ImportPlayersFile() {
  std::string path = engine::Files::Join(dataDir_, kPlayersFile);
  std::string done, error;
  // The row in meta marks a finished import, so the file is taken in once, and later edits to it
  // have no effect.
  if (!db_.Query("SELECT value FROM meta WHERE key = 'imported players.json'", {},
                 [&](const Database::Row& row) { done = row.Text(0); }, error) ||
      !done.empty() || engine::Files::Missing(path)) {
    return;
  }
  // The file stays as it is whatever happens; a damaged one is tried again at the next start.
  auto text = engine::Files::ReadText(path, &error);
  auto stored = text ? ojson::parse(*text, nullptr, false) : ojson();
  if (!stored.is_array()) {
    engine::Log::Error("backend-server: " + path + " cannot be imported (" +
                       (text ? std::string("not a JSON array of players") : engine::PrintableText::Escape(error)) +
                       "); it is left as it is");
    return;
  }
  std::vector<Player> imported;
  for (std::size_t i = 0; i < stored.size(); ++i) {
    const ojson& p = stored[i];
    // Covers an entry that is no object as well, since Text gives an empty string for it.
    if (Text(p, "id").empty()) {
      engine::Log::Warning("backend-server: " + path + ": entry " + std::to_string(i) + " has no id; not imported");
      continue;
    }
    Player player;
    std::vector<std::string> wrong;
    Take(p, "id", player.id, wrong);
    Take(p, "accountId", player.accountId, wrong);
    Take(p, "clientId", player.clientId, wrong);
    Take(p, "refreshToken", player.refreshToken, wrong);
    Take(p, "previousRefreshToken", player.previousRefreshToken, wrong);
    Take(p, "profile", player.profile, wrong);
    // Needs its own test: the target is itself a JSON value, so Take accepts any type for it and
    // would report nothing.
    if (!player.profile.is_object()) {
      player.profile = ojson::object();
      wrong.emplace_back("profile");
    }
    Take(p, "terms", player.terms, wrong);
    Take(p, "bannedUntil", player.bannedUntil, wrong);
    Take(p, "banReason", player.banReason, wrong);
    Take(p, "deleted", player.deleted, wrong);
    Take(p, "created", player.created, wrong);
    // In this file the state fields stand directly in the entry, not in an object of their own as
    // in the database.
    TakeState(p, player, wrong);
    for (const auto& field : wrong) {
      engine::Log::Warning("backend-server: " + path + ": player " + engine::PrintableText::Escape(player.id) + ": " +
                           field + " has the wrong type; imported without it");
    }
    // A player already in the database wins over the file. If the file has an id twice, both
    // entries are kept here and the later one wins, in the table and in the map alike.
    if (!players_.count(player.id)) imported.push_back(std::move(player));
  }
  bool ok = db_.Transaction(
      [&](std::string& e) {
        for (const auto& player : imported) {
          if (!StorePlayer(player, e)) return false;
        }
        // Written in the same transaction as the players: either all are in and the import is
        // marked as done, or nothing is and the next start tries again.
        return db_.Run("INSERT OR REPLACE INTO meta(key, value) VALUES('imported players.json', ?)",
                       {std::to_string(NowMs())}, e);
      },
      error);
  if (!ok) {
    engine::Log::Error("backend-server: cannot import " + path + ": " + error);
    return;
  }
  // Waits for the commit, so memory never holds an imported player that the database lacks.
  for (auto& player : imported) players_[player.id] = std::move(player);
  engine::Log::Info("backend-server: imported " + std::to_string(imported.size()) + " players from " + path +
                    " (the file is kept as it was)");
}

}  // namespace backend_server
