/*
 * Checks how hosted files get from the back-end to the local disk: metadata first, then downloads
 * by name. Init starts a metadata load whose result is cached in PlayerPrefs, and a failed load is
 * retried after growing delays. The server hosts a folder that SetUp fills with two small files,
 * so names and contents are known in advance. Faults passed to Serve act from the start, while
 * SetFaults after StartSession leaves the opening of the session untouched.
 */
#include <gtest/gtest.h>

#include "engine/async/CancellationSource.h"
#include "engine/backend/Assets.h"
#include "engine/platform/Files.h"
#include "engine/platform/PlayerPrefs.h"
#include "services/parlen/ParlenAssetsService.h"
#include "tests/services/parlen/ParlenFixture.h"

namespace {

using RuzaduVaved::Framework::Backend::ParlenAssetsService;
using RuzaduVaved::Framework::Common::ZorvikLog;

class ParlenAssetsServiceTest : public duz::test::ParlenFixture {
 protected:
  void SetUp() override {
    ParlenFixture::SetUp();
    assetsDir_ = engine::Files::Join(ctx_.TempDir(), "hosted");
    // The file helpers return an empty string on success, so a failure shows its message in the
    // assertion.
    ASSERT_EQ(engine::Files::MakeFolders(assetsDir_), "");
    ASSERT_EQ(engine::Files::WriteText(engine::Files::Join(assetsDir_, "welcome.txt"), "hello rookie"), "");
    ASSERT_EQ(engine::Files::WriteText(engine::Files::Join(assetsDir_, "schedule.json"), R"({"weeks": 3})"), "");
  }
  backend_server::BackendServer& Serve(backend_server::Faults faults = {}) {
    backend_server::ServerOptions options;
    options.assetsDir = assetsDir_;
    options.faults = faults;
    return StartServer(Config(), options);
  }
  ParlenAssetsService* Assets() { return Resolve<ParlenAssetsService>(); }
  std::string assetsDir_;
};

TEST_F(ParlenAssetsServiceTest, BeforeTheSessionLoadsGiveFalseButFilesOfAnEarlierRunAndCachedNamesAreThere) {
  ASSERT_EQ(engine::Files::MakeFolders(Parlen::ParlenAssetsUtil::AssetsFolder()), "");
  ASSERT_EQ(engine::Files::WriteText(engine::Files::Join(Parlen::ParlenAssetsUtil::AssetsFolder(), "old.txt"), "x"), "");
  // The name comes from this cached entry and the path needs the file written above. never.txt has
  // neither.
  engine::PlayerPrefs::SetString(ParlenAssetsService::kCacheKey,
                                 R"({"old.txt": {"Name": "old.txt", "Hash": "", "CdnUrl": "", "Size": 1, "Modified": 0}})");
  EXPECT_FALSE(Await(Assets()->LoadMetaData({}, {}, {}), 3));
  EXPECT_FALSE(Await(Assets()->LoadAll({}, {}, {}, {}), 3));
  EXPECT_EQ(ctx_.log().Count("Assets service not ready yet!", true), 2);
  EXPECT_EQ(Assets()->GetNames(), std::vector<std::string>{"old.txt"});
  EXPECT_TRUE(Assets()->GetPath("old.txt"));
  EXPECT_FALSE(Assets()->GetPath("never.txt"));
}

TEST_F(ParlenAssetsServiceTest, TheMetadataLoadsAtInitAndAssetsDownloadWithProgress) {
  Serve();
  StartSession();
  Await(Assets()->Init());
  // Init can end before the metadata has arrived, so the test runs frames until the service
  // reports it.
  ASSERT_TRUE(FramesUntil([this] { return Assets()->IsMetaDataFetched(); }));
  EXPECT_EQ(Assets()->GetNames(), (std::vector<std::string>{"schedule.json", "welcome.txt"}));
  EXPECT_EQ(ParlenAssetsService::FromJson(nlohmann::ordered_json::parse(
                engine::PlayerPrefs::GetString(ParlenAssetsService::kCacheKey)))
                .size(),
            2u);
  int progress = 0;
  std::map<std::string, std::string> paths;
  EXPECT_TRUE(Await(Assets()->Load({"welcome.txt"}, [&](const auto& p) { paths = p; }, {},
                                   [&](const auto&, const auto&, double, double) { ++progress; }, {})));
  EXPECT_GT(progress, 0);
  ASSERT_EQ(paths.count("welcome.txt"), 1u);
  EXPECT_EQ(*engine::Files::ReadText(paths["welcome.txt"]), "hello rookie");
  EXPECT_EQ(Assets()->GetPath("welcome.txt"), paths["welcome.txt"]);
  // The name is in the metadata, but the file was not part of the load, and a path is given only
  // for a file on disk.
  EXPECT_FALSE(Assets()->GetPath("schedule.json"));

  EXPECT_FALSE(Await(Assets()->Load({"missing.bin"}, {}, {}, {}, {})));
  EXPECT_TRUE(ctx_.log().Has("Assets status: ErrorAssetNotFound", true));
}

TEST_F(ParlenAssetsServiceTest, AFailedMetadataLoadRetriesAtTheBackoffDelaysAndOneRetryWaitsAtATime) {
  auto& server = Serve();
  StartSession();
  server.SetFaults({0, 0.0, 1.0, 0.0});
  std::vector<std::string> invoked;
  int started = 0;
  bool twoWaitsAtOnce = false;
  auto token = ZorvikLog::OnLog.Subscribe([&](const std::string&, const std::string& message) {
    if (message.find("Name= TryLoadMetaDataAfterInit") == std::string::npos) return;
    if (message.starts_with("CallBack Started.")) {
      // started counts the waits begun and invoked the waits ended. If started is already larger
      // when another wait begins, the earlier one is still open: with 1 started and 0 ended, a new
      // start sets the flag, while with 1 and 1 it does not.
      twoWaitsAtOnce = twoWaitsAtOnce || started > static_cast<int>(invoked.size());
      ++started;
    }
    // The prefix is 23 characters long, so the text from there to the next space is the delay:
    // "CallBack Invoked After 2 ..." gives "2".
    if (message.starts_with("CallBack Invoked After ")) invoked.push_back(message.substr(23, message.find(' ', 23) - 23));
  });
  Await(Assets()->Init());
  ASSERT_TRUE(FramesUntil([&] { return started == 1; }));
  // A load of the game's own that fails meanwhile starts no second wait (on a slow machine the
  // first wait may end during that load and start the next one: that is no second wait).
  EXPECT_FALSE(Await(Assets()->LoadMetaData({}, {}, {})));
  EXPECT_FALSE(twoWaitsAtOnce);
  // 6000 frames of 0.05 s give 300 s of game time, which leaves room for waits that grow.
  ASSERT_TRUE(FramesUntil([&] { return invoked.size() >= 3; }, 6000, 0.05f));
  EXPECT_FALSE(twoWaitsAtOnce);
  // Further retries may have ended by now, so only the first three delays are compared.
  EXPECT_EQ((std::vector<std::string>(invoked.begin(), invoked.begin() + 3)), (std::vector<std::string>{"1", "2", "5"}));
  EXPECT_FALSE(Assets()->IsMetaDataFetched());

  server.SetFaults({});
  ASSERT_TRUE(FramesUntil([this] { return Assets()->IsMetaDataFetched(); }, 6000, 0.05f));
  EXPECT_FALSE(engine::PlayerPrefs::GetString(ParlenAssetsService::kCacheKey).empty());
  EXPECT_FALSE(Assets()->MissingAssets());
  // The handler refers to local variables of this test, so it is removed before they go out of
  // scope.
  ZorvikLog::OnLog.Unsubscribe(token);
}

TEST_F(ParlenAssetsServiceTest, ACancelledLoadGivesFalseAndLogs) {
  Serve({800, 0.0, 0.0, 0.0});
  StartSession();
  Await(Assets()->Init());
  engine::CancellationSource cancel;
  // Starts as true, so the false expected below must have been written by the load.
  bool result = true;
  // The values are parameters and not captures because a coroutine keeps copies of its parameters
  // in its own frame, while captures live in the lambda object.
  auto load = [](ParlenAssetsService* assets, engine::CancellationToken token, bool* out) -> engine::Task<> {
    *out = co_await assets->LoadAll({}, {}, {}, token);
  };
  bool ended = false;
  // The flag is set only if the task ends normally. An exception would skip that line and the wait
  // for ended would fail.
  auto run = [](engine::Task<> task, bool* done) -> engine::Task<> {
    co_await std::move(task);
    *done = true;
  };
  engine::RunDetached(run(load(Assets(), cancel.Token(), &result), &ended));
  // A few frames let the load get under way, so the cancel meets a running request.
  ctx_.Frames(3);
  cancel.Cancel();
  ASSERT_TRUE(FramesUntil([&] { return ended; }, 10));
  EXPECT_FALSE(result);
  EXPECT_TRUE(ctx_.log().Has("Something went wrong: ", true));
}

}  // namespace
