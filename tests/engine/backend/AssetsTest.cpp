/*
 * Checks listing, downloading, resuming and verifying assets against a server that serves two
 * files from a temporary folder. SetUp writes those files, starts the server on them and opens the
 * session that the tests build their Assets on. Load runs one download to its callback and
 * collects paths, failures and progress, while Ranges reads from the server's request log which
 * files were really downloaded and from which byte. The two together tell a fresh download from a
 * resumed one or from a file already present.
 */
#include <gtest/gtest.h>

#include "engine/backend/Assets.h"
#include "engine/backend/Sha256.h"
#include "tests/engine/backend/BackendFixture.h"

namespace {

using Parlen::Assets;

class AssetsTest : public duz::test::BackendFixture {
 protected:
  void SetUp() override {
    BackendFixture::SetUp();
    folder_ = engine::Files::Join(ctx_.TempDir(), "served");
    ASSERT_EQ(engine::Files::MakeFolders(folder_), "");
    big_.resize(300000);
    // The pattern repeats every 251 bytes, which makes a part joined at the wrong place visible.
    // Byte 120000 has pattern position 22 (120000 = 478 * 251 + 22), so appending the file from
    // its start there would not give the same content.
    for (std::size_t i = 0; i < big_.size(); ++i) big_[i] = static_cast<char>((i * 7919) % 251);
    ASSERT_EQ(engine::Files::WriteText(engine::Files::Join(folder_, "stadium.bin"), big_), "");
    ASSERT_EQ(engine::Files::WriteText(engine::Files::Join(folder_, "intro.txt"), "kick off"), "");
    backend_server::ServerOptions options;
    options.assetsDir = folder_;
    // The folder and both files are in place before the server starts, and the session can open
    // only once the server runs.
    StartServer(Config(), options);
    session_ = OpenSession();
  }

  struct Outcome {
    int successes = 0;
    int errors = 0;
    Assets::PathMap paths;
    Assets::Names failed;
    Assets::ErrorCode code{};
    std::vector<std::pair<double, double>> progress;  // total, loaded
  };

  Outcome Load(Assets& assets, const Assets::Names& names) {
    Outcome out;
    assets.Load(
        names,
        [&](const Assets::PathMap& paths) {
          ++out.successes;
          out.paths = paths;
        },
        [&](const Assets::Names&, const Assets::Names& failed, Assets::ErrorCode code, const std::string&) {
          ++out.errors;
          out.failed = failed;
          out.code = code;
        },
        [&](const Assets::PathMap&, const Assets::Names&, double total, double loaded) {
          out.progress.emplace_back(total, loaded);
        });
    // Load must not call back from inside the call, so nothing may have been counted before the
    // first update.
    EXPECT_EQ(out.successes + out.errors, 0);
    EXPECT_TRUE(PumpUntil([&] { return out.successes + out.errors > 0; }));
    Pump(10);
    EXPECT_EQ(out.successes + out.errors, 1);
    return out;
  }

  // Lists the downloads as "name range". The prefix "/v1/assets/files/" has 17 characters, so
  // substr(17) leaves the name. A resumed download gives "stadium.bin bytes=120000-", and one
  // without a range header gives "stadium.bin " with the space at its end.
  std::vector<std::string> Ranges() {
    std::vector<std::string> out;
    for (auto& r : server_->Requests()) {
      if (r.path.rfind("/v1/assets/files/", 0) == 0) out.push_back(r.path.substr(17) + " " + r.Header("range"));
    }
    return out;
  }

  std::string folder_;
  std::string big_;
  std::unique_ptr<Parlen::Session> session_;
};

TEST_F(AssetsTest, MetadataListsTheServedFilesWithTheirHashes) {
  Assets assets(*session_, true);
  Assets::MetadataMap metadata;
  int calls = 0;
  assets.LoadMetadata([&](const Assets::MetadataMap& m) { metadata = m, ++calls; },
                      [&](auto&, auto&, auto, auto&) { ++calls; });
  ASSERT_TRUE(PumpUntil([&] { return calls > 0; }));
  ASSERT_EQ(metadata.size(), 2u);
  EXPECT_EQ(metadata["stadium.bin"].Size, 300000);
  EXPECT_EQ(metadata["stadium.bin"].Hash, engine::Sha256::HashHex(big_));
  EXPECT_EQ(metadata["intro.txt"].Hash, engine::Sha256::HashHex("kick off"));
}

TEST_F(AssetsTest, LoadingEverythingReportsProgressAndStoresTheFiles) {
  Assets assets(*session_, true);
  EXPECT_FALSE(assets.Get("stadium.bin"));
  // An empty list of names stands for everything the server lists.
  Outcome out = Load(assets, {});
  ASSERT_EQ(out.successes, 1);
  ASSERT_EQ(out.paths.size(), 2u);
  EXPECT_EQ(engine::Files::ReadText(out.paths["stadium.bin"]), big_);
  EXPECT_EQ(assets.Get("intro.txt"), out.paths["intro.txt"]);
  ASSERT_FALSE(out.progress.empty());
  for (std::size_t i = 0; i < out.progress.size(); ++i) {
    // The total covers both files from the first report on: 300000 bytes of stadium.bin and 8 of
    // "kick off" make 300008.
    EXPECT_EQ(out.progress[i].first, 300008.0);
    if (i > 0) {
      // Progress may stand still between two reports but must not go back.
      EXPECT_GE(out.progress[i].second, out.progress[i - 1].second);
    }
  }
  EXPECT_EQ(out.progress.back().second, 300008.0);

  // Already here with the right hash: a second load downloads nothing.
  std::size_t downloads = Ranges().size();
  EXPECT_EQ(Load(assets, {"stadium.bin"}).successes, 1);
  EXPECT_EQ(Ranges().size(), downloads);

  // And the next run finds the file without an Assets object.
  session_.reset();
  // The session is destroyed before the client shuts down, and the lookup below then has to work
  // from what is on disk.
  Parlen::Application::Shutdown();
  EXPECT_EQ(Parlen::ParlenAssetsUtil::AssetFileFullPath("stadium.bin"), out.paths["stadium.bin"]);
  EXPECT_FALSE(Parlen::ParlenAssetsUtil::AssetFileFullPath("never.bin"));
  // A name that climbs out of the folder with ".." gives no path, just like the file that was not
  // loaded.
  EXPECT_FALSE(Parlen::ParlenAssetsUtil::AssetFileFullPath("../game/session.json"));
}

TEST_F(AssetsTest, AnInterruptedDownloadResumesWhereItStopped) {
  Parlen::Application::Initialize();
  std::string partialFolder = ClientPath("assets-partial");
  ASSERT_EQ(engine::Files::MakeFolders(partialFolder), "");
  // Plants the first 120000 bytes as if an earlier run had been cut off there.
  ASSERT_EQ(engine::Files::WriteText(engine::Files::Join(partialFolder, "stadium.bin"), big_.substr(0, 120000)), "");

  Assets assets(*session_, true);
  Outcome out = Load(assets, {"stadium.bin"});
  ASSERT_EQ(out.successes, 1);
  EXPECT_EQ(engine::Files::ReadText(out.paths["stadium.bin"]), big_);
  // One request fetches the remaining 180000 bytes, starting right after the planted part.
  EXPECT_EQ(Ranges(), std::vector<std::string>{"stadium.bin bytes=120000-"});
  // Bytes already on disk count as loaded, so progress starts at 120000 or more instead of at
  // zero.
  EXPECT_GE(out.progress.front().second, 120000.0);
  EXPECT_FALSE(engine::Files::Exists(engine::Files::Join(partialFolder, "stadium.bin")));
}

TEST_F(AssetsTest, APartThatDoesNotMatchIsThrownAwayAndTheNextLoadStartsAfresh) {
  Parlen::Application::Initialize();
  std::string partial = engine::Files::Join(ClientPath("assets-partial"), "stadium.bin");
  ASSERT_EQ(engine::Files::MakeFolders(ClientPath("assets-partial")), "");
  // A thousand wrong bytes stand in for a damaged part. The client cannot tell before the end, so
  // it resumes at byte 1000, and the joined file then fails its check.
  ASSERT_EQ(engine::Files::WriteText(partial, std::string(1000, 'x')), "");

  Assets assets(*session_, true);
  Outcome bad = Load(assets, {"stadium.bin"});
  EXPECT_EQ(bad.errors, 1);
  EXPECT_EQ(bad.failed, std::vector<std::string>{"stadium.bin"});
  EXPECT_FALSE(assets.Get("stadium.bin"));
  EXPECT_FALSE(engine::Files::Exists(partial));

  Outcome good = Load(assets, {"stadium.bin"});
  EXPECT_EQ(good.successes, 1);
  // The second request carries no range: the bad part was deleted, so the download starts from the
  // first byte.
  EXPECT_EQ(Ranges(), (std::vector<std::string>{"stadium.bin bytes=1000-", "stadium.bin "}));
}

TEST_F(AssetsTest, AnUnknownNameFailsBeforeAnyDownload) {
  Assets assets(*session_, true);
  // One of the names is valid, yet it is not downloaded either, because the names are checked
  // before the first download starts.
  Outcome out = Load(assets, {"intro.txt", "missing.bin"});
  EXPECT_EQ(out.errors, 1);
  EXPECT_EQ(out.code, Assets::ErrorCode::ErrorAssetNotFound);
  EXPECT_EQ(out.failed, std::vector<std::string>{"missing.bin"});
  EXPECT_TRUE(Ranges().empty());
}

}  // namespace
