#include <gtest/gtest.h>
#include "BuildPaths.h"

#include <filesystem>
#include <thread>

#include "engine/backend/WebRequest.h"
#include "engine/platform/Files.h"
#include "tests/support/GameTestContext.h"
#include "tools/backend-server/BackendServer.h"

namespace {

using backend_server::BackendServer;
using backend_server::ServerConfig;
using engine::WebRequest;

class BackendServerTest : public ::testing::Test {
 protected:
  BackendServer& Start(backend_server::ServerOptions options) {
    server_ = std::make_unique<BackendServer>(ServerConfig{}, options);
    std::string error;
    EXPECT_TRUE(server_->Start(error)) << error;
    return *server_;
  }

  static std::unique_ptr<WebRequest> Get(const std::string& url) {
    auto request = std::make_unique<WebRequest>(url, "GET");
    request->SendWebRequest();
    for (int i = 0; i < 4000 && !request->isDone(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    EXPECT_TRUE(request->isDone());
    return request;
  }

  duz::test::GameTestContext ctx_;
  std::unique_ptr<BackendServer> server_;
};

TEST_F(BackendServerTest, AssetPathsNeverLeaveTheAssetFolder) {
  std::string root = ctx_.TempDir();
  std::string assets = engine::Files::Join(root, "assets");
  ASSERT_EQ(engine::Files::MakeFolders(engine::Files::Join(assets, "sub")), "");
  ASSERT_EQ(engine::Files::WriteText(engine::Files::Join(assets, "ok.txt"), "fine"), "");
  ASSERT_EQ(engine::Files::WriteText(engine::Files::Join(assets, "sub/inner.txt"), "inner"), "");
  ASSERT_EQ(engine::Files::WriteText(engine::Files::Join(root, "secret.txt"), "secret"), "");
  std::filesystem::create_symlink(engine::Files::Join(root, "secret.txt"), engine::Files::Join(assets, "link.txt"));
  backend_server::ServerOptions options;
  options.assetsDir = assets;
  auto& server = Start(options);

  struct Case {
    const char* path;
    long status;
  };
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
    EXPECT_EQ(request->text().find("secret"), std::string::npos);
  }
}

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
  const char* bad[] = {
      R"([])",
      R"({"clients": ["game"]})",
      R"({"clients": {"game": ""}})",
      R"({"configuration": "text"})",
      R"({"feeds": {}})",
  };
  for (const char* text : bad) {
    ServerConfig config;
    std::string error;
    EXPECT_FALSE(ServerConfig::FromJson(nlohmann::ordered_json::parse(text), config, error)) << text;
    EXPECT_FALSE(error.empty());
  }
  auto local = engine::Files::ReadText(std::string(DUZ_SOURCE_DIR) + "/tools/backend-server/local-config.json");
  ASSERT_TRUE(local);
  ServerConfig config;
  std::string error;
  EXPECT_TRUE(ServerConfig::FromJson(nlohmann::ordered_json::parse(*local), config, error)) << error;
  EXPECT_EQ(config.clients.size(), 1u);
}

}  // namespace
