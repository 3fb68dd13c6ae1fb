/*
 * Starts a real BackendServer inside the test process and checks its answers over HTTP, its state
 * through WithState and its files on disk. The fixture's Start and Get serve tests that need no
 * registered client; others build the server from GameConfig and register a Player, which signs
 * its requests or sends its token. RawRequest works on a plain socket for requests whose announced
 * length and sent body differ. A server must be started before a Player is made, because the
 * player's constructor already talks to it.
 */
#include <gtest/gtest.h>
#include "BuildPaths.h"

#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <filesystem>
#include <thread>

#include "engine/backend/Protocol.h"
#include "engine/backend/Sha256.h"
#include "engine/backend/WebRequest.h"
#include "engine/platform/Files.h"
#include "tests/support/GameTestContext.h"
#include "tools/backend-server/BackendServer.h"

namespace {

using backend_server::BackendServer;
using backend_server::ServerConfig;
using engine::WebRequest;

// Holds the server in the fixture so that it is destroyed at the end of a test even when an ASSERT
// leaves the test early.
class BackendServerTest : public ::testing::Test {
 protected:
  // Uses an empty configuration, so no client can register; tests with players build the server
  // from GameConfig instead. A failed start is reported but does not end the test, and the server
  // is returned either way.
  BackendServer& Start(backend_server::ServerOptions options) {
    server_ = std::make_unique<BackendServer>(ServerConfig{}, options);
    std::string error;
    EXPECT_TRUE(server_->Start(error)) << error;
    return *server_;
  }

  static std::unique_ptr<WebRequest> Get(const std::string& url) {
    auto request = std::make_unique<WebRequest>(url, "GET");
    request->SendWebRequest();
    // Polls for at least four seconds (4000 sleeps of 1 ms or more), so a server that does not
    // answer fails the test instead of hanging it. The request is returned even if it is not done.
    for (int i = 0; i < 4000 && !request->isDone(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    EXPECT_TRUE(request->isDone());
    return request;
  }

  // Declared before the server and therefore destroyed after it: the context outlives the server
  // that runs within it.
  duz::test::GameTestContext ctx_;
  std::unique_ptr<BackendServer> server_;
};

TEST_F(BackendServerTest, AssetPathsNeverLeaveTheAssetFolder) {
  std::string root = ctx_.TempDir();
  std::string assets = engine::Files::Join(root, "assets");
  ASSERT_EQ(engine::Files::MakeFolders(engine::Files::Join(assets, "sub")), "");
  ASSERT_EQ(engine::Files::WriteText(engine::Files::Join(assets, "ok.txt"), "fine"), "");
  ASSERT_EQ(engine::Files::WriteText(engine::Files::Join(assets, "sub/inner.txt"), "inner"), "");
  // This file really exists just outside the asset folder, so a 404 for it means that the path was
  // refused and not that nothing was there.
  ASSERT_EQ(engine::Files::WriteText(engine::Files::Join(root, "secret.txt"), "secret"), "");
  std::filesystem::create_symlink(engine::Files::Join(root, "secret.txt"), engine::Files::Join(assets, "link.txt"));
  backend_server::ServerOptions options;
  options.assetsDir = assets;
  auto& server = Start(options);

  struct Case {
    const char* path;
    long status;
  };
  // `%2F` is an escaped slash: `sub%2F..%2F..%2Fsecret.txt` decodes to a path that climbs from
  // `sub` past `assets` to the file beside it. `link.txt` has an innocent name but its target lies
  // outside, and `sub` is a folder, not a file.
  const Case cases[] = {
      {"ok.txt", 200},
      {"sub/inner.txt", 200},
      {"..%2Fsecret.txt", 404},
      {"sub%2F..%2F..%2Fsecret.txt", 404},
      {"%2Fetc%2Fpasswd", 404},
      {"link.txt", 404},
      {"sub", 404},
      {"missing.txt", 404},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    auto request = Get(server.url() + "/v1/assets/files/" + c.path);
    EXPECT_EQ(request->responseCode(), c.status);
    // Checked for the refused paths too: an error answer must not carry the file's text or repeat
    // the requested name.
    EXPECT_EQ(request->text().find("secret"), std::string::npos);
  }
}

// With a limit of 2, the first two requests get their normal answer, 401 for want of a token, and
// the third gets 503. Wait must then return without a call to Stop, and a later request finds
// nobody listening.
TEST_F(BackendServerTest, TheServerStopsItselfAfterItsRequestLimit) {
  backend_server::ServerOptions options;
  options.maxRequests = 2;
  auto& server = Start(options);
  EXPECT_EQ(Get(server.url() + "/v1/terms")->responseCode(), 401);
  EXPECT_EQ(Get(server.url() + "/v1/terms")->responseCode(), 401);
  EXPECT_EQ(Get(server.url() + "/v1/terms")->responseCode(), 503);
  server.Wait();
  EXPECT_TRUE(server.limitReached());
  EXPECT_EQ(Get(server.url() + "/v1/terms")->result(), WebRequest::Result::ConnectionError);
}

TEST_F(BackendServerTest, TheConfigurationFileIsCheckedBeforeUse) {
  // Each text is valid JSON with one thing wrong, from the top-level type down to a field inside a
  // message, so a refusal can only come from the check of that one thing.
  const char* bad[] = {
      R"([])",
      R"({"clients": ["game"]})",
      R"({"clients": {"game": ""}})",
      R"({"configuration": "text"})",
      R"({"feeds": {}})",
      R"({"appEnv": 5})",
      R"({"termsRequired": "yes"})",
      R"({"tokenLifetimeSeconds": "long"})",
      R"({"tokenLifetimeSeconds": -1})",
      R"({"feeds": [{"name": "news", "id": 5}]})",
      R"({"feeds": [{"name": "news", "id": "f", "messages": [{"id": "m", "feedPosition": "first"}]}]})",
      R"({"directMessages": [{"id": "m", "contentElements": [5]}]})",
      R"({"directMessages": [{"id": "m", "contentElements": [{"type": 1}]}]})",
      R"({"calendars": [{"calendarName": "no id"}]})",
  };
  for (const char* text : bad) {
    ServerConfig config;
    std::string error;
    EXPECT_FALSE(ServerConfig::FromJson(nlohmann::ordered_json::parse(text), config, error)) << text;
    EXPECT_FALSE(error.empty());
  }
  // The field is named, with its place.
  ServerConfig named;
  // The first message is well formed and the second has a number as its id, so the reported index
  // must be 1, counted from zero. Only the text of the error is compared here.
  std::string why;
  ServerConfig::FromJson(nlohmann::ordered_json::parse(
                             R"({"feeds": [{"name": "n", "id": "f", "messages": [{"id": "a"}, {"id": 2}]}]})"),
                         named, why);
  EXPECT_EQ(why, "feeds[0].messages[1].id must be a text");
  // A lifetime no clock could hold is cut to one it can.
  ASSERT_TRUE(ServerConfig::FromJson(nlohmann::ordered_json::parse(R"({"tokenLifetimeSeconds": 1e300})"), named, why));
  // Too large a number is accepted and cut, while the -1 in the list above is refused.
  EXPECT_EQ(named.tokenLifetimeSeconds, ServerConfig::kMaxTokenLifetimeSeconds);
  // The configuration kept in the source tree must pass the same check, so a change to the format
  // that forgets this file fails here.
  auto local = engine::Files::ReadText(std::string(DUZ_SOURCE_DIR) + "/tools/backend-server/local-config.json");
  ASSERT_TRUE(local);
  ServerConfig config;
  std::string error;
  EXPECT_TRUE(ServerConfig::FromJson(nlohmann::ordered_json::parse(*local), config, error)) << error;
  EXPECT_EQ(config.clients.size(), 1u);
}

namespace P = Parlen::Protocol;
using ojson = nlohmann::ordered_json;

// Its names are relied on by the tests: Player signs as `game`, and the message paths use `n1`
// from the feed and `dm` from the direct messages. EXPECT is used because ASSERT cannot stand in a
// function that returns a value.
ServerConfig GameConfig() {
  ServerConfig config;
  std::string error;
  EXPECT_TRUE(ServerConfig::FromJson(ojson::parse(R"({"clients": {"game": "s3cret"},
      "feeds": [{"name": "news", "id": "feed-1", "messages": [{"id": "n1"}]}],
      "directMessages": [{"id": "dm", "contentElements": [{"name": "s", "type": "Survey", "id": "s1"}]}]})"),
                                     config, error))
      << error;
  return config;
}

// A client of the server speaking its protocol with a registered player.
class Player {
 public:
  // Registers at once and keeps the id and both tokens from the answer. The server must be
  // running, since its port is read here.
  explicit Player(BackendServer& server) : http_("127.0.0.1", server.port()) {
    auto answer = Signed(P::kRegisterPath, R"({"clientId": "game"})");
    EXPECT_EQ(answer->status, 200) << answer->body;
    auto body = ojson::parse(answer->body, nullptr, false);
    id = body.value("playerId", "");
    token = body.value("accessToken", "");
    refreshToken = body.value("refreshToken", "");
  }
  // For the session paths, where no token exists yet: the signature covers the method, the path
  // and the body, so the body has to be sent exactly as it was signed. The method is fixed to
  // POST.
  httplib::Result Signed(std::string_view path, const std::string& body) {
    httplib::Headers headers = {
        {std::string(P::kClientIdHeader), "game"},
        {std::string(P::kSignatureHeader), engine::Sha256::HmacHex("s3cret", P::SigningText("POST", path, body))}};
    return http_.Post(std::string(path).c_str(), headers, body, "application/json");
  }
  // Carries the access token from registration. Anything other than PUT is sent as POST.
  httplib::Result Send(const std::string& method, const std::string& path, const std::string& body) {
    httplib::Headers headers = {{"Authorization", "Bearer " + token}};
    if (method == "PUT") return http_.Put(path.c_str(), headers, body, "application/json");
    return http_.Post(path.c_str(), headers, body, "application/json");
  }

  std::string id, token, refreshToken;

 private:
  httplib::Client http_;
};

// Sends the head of a request and `sent` bytes of its body on a plain socket; the answer's
// status line.
std::string RawRequest(int port, const std::string& head, std::size_t sent) {
  // A plain socket lets the head announce more bytes than are sent, or no length at all.
  int fd = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(static_cast<std::uint16_t>(port));
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  if (::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) return "no connection";
  // The body is only filler spaces. MSG_NOSIGNAL below matters because the server may close the
  // connection while the body is still being sent; without it, the signal could end the whole test
  // process.
  std::string bytes = head + std::string(sent, ' ');
  (void)::send(fd, bytes.data(), bytes.size(), MSG_NOSIGNAL);
  std::string answer;
  char buf[512];
  // Reads until the first line is complete or the connection ends. If no line end came, the return
  // gives whatever arrived, which is an empty text for a silent close.
  for (ssize_t n; answer.find("\r\n") == std::string::npos && (n = ::recv(fd, buf, sizeof buf, 0)) > 0;) {
    answer.append(buf, static_cast<std::size_t>(n));
  }
  ::close(fd);
  return answer.substr(0, answer.find("\r\n"));
}

TEST_F(BackendServerTest, OversizedAndOverfullBodiesAreRefusedBeforeTheyCost) {
  server_ = std::make_unique<BackendServer>(GameConfig(), backend_server::ServerOptions{});
  std::string error;
  ASSERT_TRUE(server_->Start(error)) << error;
  Player player(*server_);

  // 300 MB announced: answered at once, the body never read.
  std::string head = "PUT " + std::string(P::kProfilePath) + " HTTP/1.1\r\nHost: 127.0.0.1\r\nAuthorization: Bearer " +
                     player.token + "\r\nContent-Type: application/json\r\nContent-Length: 300000000\r\n\r\n";
  // Only 65,536 of the announced 300,000,000 bytes are sent, so a server that waited for the whole
  // body could not give this answer.
  EXPECT_EQ(RawRequest(server_->port(), head, 65536), "HTTP/1.1 413 Payload Too Large");
  std::string chunked = "POST " + std::string(P::kSyncPath) +
                        " HTTP/1.1\r\nHost: 127.0.0.1\r\nTransfer-Encoding: chunked\r\n\r\n";
  // The request has no token either, yet the answer is 411 and not 401: the missing length is
  // judged first.
  EXPECT_EQ(RawRequest(server_->port(), chunked, 0), "HTTP/1.1 411 Length Required");

  // 300,000 fields: refused after one look over the text, and the profile is unchanged.
  std::string fields = "{\"fields\": {";
  // Only the first field goes without a leading comma. The text comes to about 3.5 MB, and the
  // expected 400 instead of 413 shows that it is refused for its content, not its size.
  for (int i = 0; i < 300000; ++i) fields += (i ? ",\"f" : "\"f") + std::to_string(i) + "\":1";
  fields += "}}";
  auto answer = player.Send("PUT", std::string(P::kProfilePath), fields);
  ASSERT_TRUE(answer);
  EXPECT_EQ(answer->status, 400);
  EXPECT_EQ(ojson::parse(answer->body).value("error", ""), P::kErrorInvalidParameters);

  // Within the per-request limit, a profile still holds at most so many fields in all.
  auto Batch = [](int from) {
    // Makes 600 fields named from `from` on, each with its own number as value: Batch(600) holds
    // g600 to g1199.
    ojson batch = {{"fields", ojson::object()}};
    for (int i = from; i < from + 600; ++i) batch["fields"]["g" + std::to_string(i)] = i;
    return batch.dump();
  };
  EXPECT_EQ(player.Send("PUT", std::string(P::kProfilePath), Batch(0))->status, 200);
  EXPECT_EQ(player.Send("PUT", std::string(P::kProfilePath), Batch(0))->status, 200);  // the same names again
  // These are 600 new names on top of 600 stored ones. The batch is refused as a whole: the
  // profile read next still has exactly 600 fields, none of them from this batch.
  EXPECT_EQ(player.Send("PUT", std::string(P::kProfilePath), Batch(600))->status, 400);
  auto stored = server_->WithState([&](auto& s) { return s.ProfileFields(player.id); });
  EXPECT_EQ(stored.size(), 600u);
  EXPECT_EQ(stored["g599"], 599);

  // The record of a request keeps the start of its body.
  auto records = server_->Requests();
  ASSERT_FALSE(records.empty());
  // The refused batch was the last HTTP request, as WithState does not go through HTTP. It is
  // longer than the kept prefix, so the stored body is cut while bodySize still tells the full
  // length.
  EXPECT_EQ(records.back().body.size(), backend_server::RecordedRequest::kBodyPrefix);
  EXPECT_EQ(records.back().bodySize, Batch(600).size());
}

TEST_F(BackendServerTest, BodiesOfTheWrongTypesAreInvalidParametersNeverServerErrors) {
  server_ = std::make_unique<BackendServer>(GameConfig(), backend_server::ServerOptions{});
  std::string error;
  ASSERT_TRUE(server_->Start(error)) << error;
  Player player(*server_);
  // Both paths name messages that exist in GameConfig, so a 400 comes from the body and not from
  // an unknown message.
  const std::string read = std::string(P::kMessagesPrefix) + "n1/" + std::string(P::kMessageRead);
  const std::string opened = std::string(P::kMessagesPrefix) + "dm/" + std::string(P::kMessageSurveyOpened);
  // The bodies cover wrong field types, wrong top-level types, a text that lacks its last brace
  // and very deep nesting. All must end in the same status and error code.
  const struct {
    const char* method;
    std::string path;
    const char* body;
  } cases[] = {
      {"POST", std::string(P::kSyncPath), R"({"feeds": ["news"], "maxMessages": "ten"})"},
      {"POST", std::string(P::kSyncPath), R"({"feeds": "news"})"},
      {"POST", std::string(P::kSyncPath), R"([1, 2])"},
      {"POST", read, R"({"mode": "feed"})"},
      {"POST", read, R"("read")"},
      {"POST", opened, R"({"element": 5})"},
      {"PUT", std::string(P::kProfilePath), R"({"fields": [1]})"},
      {"PUT", std::string(P::kProfilePath), R"({"fields": {"a": 1})"},
      {"POST", std::string(P::kAnalyticsPath), R"({"events": [1]})"},
      {"POST", std::string(P::kAnalyticsPath), R"({"events": [{"id": 5, "name": "x"}]})"},
      {"POST", std::string(P::kAnalyticsPath), R"({"events": {"id": "e"}})"},
      {"POST", std::string(P::kSyncPath), "[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]"},
      {"POST", std::string(P::kRegisterPath), R"({"clientId": 5})"},
      {"POST", std::string(P::kRefreshPath), R"({"clientId": "game", "refreshToken": 5})"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path + " " + c.body);
    // Session paths are signed and the rest carry the token, so each request gets past the
    // identity check and its body is really looked at. rfind with position 0 is a test for the
    // prefix.
    auto answer = c.path.rfind("/v1/session/", 0) == 0 ? player.Signed(c.path, c.body) : player.Send(c.method, c.path, c.body);
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->status, 400) << answer->body;
    EXPECT_EQ(ojson::parse(answer->body, nullptr, false).value("error", ""), P::kErrorInvalidParameters);
    // httplib can report an exception from a handler in a header with this word in its name; none
    // may show up, even beside a 400.
    for (const auto& [name, value] : answer->headers) EXPECT_EQ(name.find("EXCEPTION"), std::string::npos) << name;
  }
  // Nothing of it reached the player.
  EXPECT_TRUE(server_->WithState([&](auto& s) { return s.ProfileFields(player.id); }).empty());
}

TEST_F(BackendServerTest, PlayersLiveInTheDatabaseAndAnOldPlayersFileIsImportedOnce) {
  std::string data = ctx_.TempDir();
  // Three kinds of record: a complete one, one whose terms, views and profile have wrong types,
  // and one without an id. The first two are imported and the last is passed over, which gives the
  // two ids expected in the first run.
  const std::string old = R"([
    {"id": "p-old", "accountId": "a-old", "clientId": "game", "refreshToken": "r-old", "profile": {"level": 7},
     "terms": 2, "views": {"dm": 3}},
    {"id": "p-odd", "clientId": "game", "refreshToken": "r-odd", "terms": "two", "views": ["x"], "profile": 5},
    {"name": "no id"}
  ])";
  ASSERT_EQ(engine::Files::WriteText(data + "/players.json", old), "");
  backend_server::ServerOptions options;
  options.dataDir = data;
  std::string newId;
  // Both runs use the same data folder. The first imports the old file and adds a player; the
  // second must find all three in the database.
  for (int run = 0; run < 2; ++run) {
    SCOPED_TRACE(run);
    server_ = std::make_unique<BackendServer>(GameConfig(), options);
    std::string error;
    ASSERT_TRUE(server_->Start(error)) << error;
    auto ids = server_->WithState([](auto& s) { return s.PlayerIds(); });
    EXPECT_EQ(ids.size(), run == 0 ? 2u : 3u);
    EXPECT_EQ(server_->WithState([](auto& s) { return s.ProfileFields("p-old"); })["level"], 7);
    // The unusable `two` is dropped and the player still comes in, with a terms state of 1.
    EXPECT_EQ(server_->WithState([](auto& s) { return s.TermsState("p-odd"); }), 1);
    EXPECT_EQ(server_->WithState([](auto& s) { return s.Views(); })["dm"], 3);
    if (run == 0) {
      EXPECT_TRUE(ctx_.log().Has("player p-odd: terms has the wrong type; imported without it", true));
      Player fresh(*server_);
      // Kept outside the loop, because the second run looks this player up again to show that the
      // stored field survived the restart.
      newId = fresh.id;
      EXPECT_EQ(fresh.Send("PUT", std::string(P::kProfilePath), R"({"fields": {"b": 2}})")->status, 200);
      // A later players.json is not imported again.
      ASSERT_EQ(engine::Files::WriteText(data + "/players.json", R"([{"id": "p-late"}])"), "");
    } else {
      EXPECT_EQ(server_->WithState([&](auto& s) { return s.ProfileFields(newId); })["b"], 2);
      EXPECT_FALSE(server_->WithState([](auto& s) { return s.TermsState("p-late"); }));
    }
    // Ends this server before the next run starts another on the same data folder.
    server_->Stop();
  }
  // The server must not rename, empty or rewrite the file, even after it has been imported once.
  EXPECT_EQ(engine::Files::ReadText(data + "/players.json"), R"([{"id": "p-late"}])");
}

// The two stores are treated differently: an unreadable import file is only logged and the start
// goes on, but an unreadable database stops the start.
TEST_F(BackendServerTest, DamagedStoresAreReportedAndLeftAsTheyAre) {
  backend_server::ServerOptions options;
  options.dataDir = ctx_.TempDir();
  // A players.json that does not parse: the server starts without it and keeps it.
  ASSERT_EQ(engine::Files::WriteText(options.dataDir + "/players.json", "[{\"id\": \"p-1\", "), "");
  server_ = std::make_unique<BackendServer>(GameConfig(), options);
  std::string error;
  ASSERT_TRUE(server_->Start(error)) << error;
  EXPECT_TRUE(ctx_.log().Has("players.json cannot be imported (not a JSON array of players); it is left as it is", true));
  // Destroys the server before the file is compared, so that changes made during shutdown would be
  // noticed too.
  server_.reset();
  EXPECT_EQ(engine::Files::ReadText(options.dataDir + "/players.json"), "[{\"id\": \"p-1\", ");

  // A damaged database: no start, and not a byte of it changed.
  const std::string garbage(8192, 'x');
  // Takes the place of the database path in the same data folder, so the next server meets 8192
  // letters where it expects its store.
  ASSERT_EQ(engine::Files::WriteText(options.dataDir + "/players.db", garbage), "");
  server_ = std::make_unique<BackendServer>(GameConfig(), options);
  EXPECT_FALSE(server_->Start(error));
  EXPECT_NE(error.find("players.db is damaged"), std::string::npos) << error;
  // Compared byte for byte, so a failed start that repaired or recreated the file would be caught.
  EXPECT_EQ(engine::Files::ReadText(options.dataDir + "/players.db"), garbage);
}

TEST_F(BackendServerTest, ATakenPortSaysSo) {
  server_ = std::make_unique<BackendServer>(ServerConfig{}, backend_server::ServerOptions{});
  std::string error;
  ASSERT_TRUE(server_->Start(error)) << error;
  backend_server::ServerOptions options;
  // Asks for the port the first server really got. That server stays up in the fixture for the
  // whole test, so the port remains taken while the second one tries.
  options.port = server_->port();
  BackendServer second(ServerConfig{}, options);
  EXPECT_FALSE(second.Start(error));
  EXPECT_NE(error.find("address in use"), std::string::npos) << error;
}

}  // namespace
