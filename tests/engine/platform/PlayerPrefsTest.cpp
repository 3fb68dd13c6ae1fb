/*
 * Checks that preferences survive restarts, failed saves and damaged files. Values live in static
 * memory and reach prefs.json in the data folder on Save, on pause or on quit; Restart forgets the
 * memory, so the next access loads the file again. A file that fails validation is moved to a
 * ".corrupt" name before a new one is written, and if that can't be done, saving is refused while
 * the values stay usable in memory. Tests that plant a file by hand must do so before the first
 * access after a restart, since that access is what loads it.
 */
#include "engine/platform/PlayerPrefs.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <filesystem>
#include <limits>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Application.h"
#include "engine/platform/AtomicFile.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/Files.h"
#include "tests/support/GameTestContext.h"
#include "tests/support/ScratchFolder.h"

namespace {

using engine::Files;
using engine::PlayerPrefs;

class PlayerPrefsTest : public ::testing::Test {
 protected:
  // Forgets whatever an earlier test left in the static store, so that the first access loads from
  // this test's own folder.
  void SetUp() override {
    PlayerPrefs::ResetForTests();
    folder_ = engine::DataFolder::Initialize(ctx_.TempDir() + "/data");
  }
  void TearDown() override {
    // Cleared here too, because a failed assertion can leave a test before it switches the
    // simulated failure off, and later saves would then fail.
    engine::AtomicFile::SetFailBeforeRenameForTests(false);
    PlayerPrefs::ResetForTests();
  }
  std::string File() const { return folder_ + "/prefs.json"; }
  std::string Corrupt() const { return folder_ + "/prefs.json.corrupt"; }
  // As a new run of the program would see them.
  static void Restart() { PlayerPrefs::ResetForTests(); }

  duz::test::GameTestContext ctx_;
  std::string folder_;
};

// Compares floats by representation: NaN is not equal to itself, and -0.0 equals 0.0, so == would
// reject the first and miss a lost sign on the second.
std::uint32_t Bits(float f) { return std::bit_cast<std::uint32_t>(f); }

TEST_F(PlayerPrefsTest, EveryTypeSurvivesARestartExactly) {
  const std::vector<std::pair<std::string, int>> ints = {
      {"zero", 0}, {"coins", 1250}, {"min", std::numeric_limits<int>::min()}, {"max", std::numeric_limits<int>::max()}};
  // Plain JSON numbers can't express NaN or the infinities, so these need a form of their own in
  // the file. The largest and the smallest positive float test the ends of the range.
  const std::vector<std::pair<std::string, float>> floats = {
      {"volume", 0.1f},
      {"third", 1.0f / 3.0f},
      {"negZero", -0.0f},
      {"big", std::numeric_limits<float>::max()},
      {"tiny", std::numeric_limits<float>::denorm_min()},
      {"tricky", 7.038531e-26f},  // its shortest text read as a double rounds to a neighbour
      {"nan", std::numeric_limits<float>::quiet_NaN()},
      {"inf", std::numeric_limits<float>::infinity()},
      {"-inf", -std::numeric_limits<float>::infinity()},
  };
  // Covers characters that JSON must escape, an empty value, an empty key, and a text that looks
  // like one of the file's own entries.
  const std::vector<std::pair<std::string, std::string>> strings = {
      {"name", "Zoë \"QB\" O'Neil\n\ttab\\"}, {"empty", ""}, {"", "empty key"}, {"json", R"({"t":"int","v":3})"}};

  for (const auto& [k, v] : ints) PlayerPrefs::SetInt(k, v);
  for (const auto& [k, v] : floats) PlayerPrefs::SetFloat(k, v);
  for (const auto& [k, v] : strings) PlayerPrefs::SetString(k, v);
  ASSERT_TRUE(PlayerPrefs::Save());
  Restart();

  // The defaults differ from the stored values, so a key lost on the way shows up as a mismatch.
  for (const auto& [k, v] : ints) EXPECT_EQ(PlayerPrefs::GetInt(k, -7), v) << k;
  for (const auto& [k, v] : floats) EXPECT_EQ(Bits(PlayerPrefs::GetFloat(k, -7.0f)), Bits(v)) << k;
  for (const auto& [k, v] : strings) EXPECT_EQ(PlayerPrefs::GetString(k, "default"), v) << k;
  EXPECT_TRUE(ctx_.log().Messages(engine::LogLevel::Warning).empty());
}

TEST_F(PlayerPrefsTest, TheFileIsOneTypedObjectInInsertionOrder) {
  PlayerPrefs::SetString("b", "x");
  PlayerPrefs::SetInt("a", 1);
  PlayerPrefs::SetFloat("c", 0.5f);
  PlayerPrefs::SetInt("a", 2);  // a change keeps the key's place
  PlayerPrefs::SetInt("d", 4);
  PlayerPrefs::DeleteKey("d");
  ASSERT_TRUE(PlayerPrefs::Save());

  auto text = Files::ReadText(File());
  ASSERT_TRUE(text);
  // ordered_json keeps the order found in the file; the plain json type sorts its keys and would
  // hide a wrong order.
  auto doc = nlohmann::ordered_json::parse(*text);
  std::vector<std::string> keys;
  for (const auto& [k, v] : doc.items()) keys.push_back(k);
  EXPECT_EQ(keys, (std::vector<std::string>{"b", "a", "c"}));
  EXPECT_EQ(doc["a"], (nlohmann::json{{"t", "int"}, {"v", 2}}));
  EXPECT_EQ(doc["b"], (nlohmann::json{{"t", "string"}, {"v", "x"}}));
  EXPECT_EQ(doc["c"], (nlohmann::json{{"t", "float"}, {"v", 0.5}}));
}

TEST_F(PlayerPrefsTest, AGetterOfAnotherTypeGivesItsDefault) {
  // Getters don't convert, even where it would be exact: "3" is no int, and the int 3 read as a
  // float gives the default 7.5.
  PlayerPrefs::SetString("s", "3");
  PlayerPrefs::SetInt("i", 3);
  PlayerPrefs::SetFloat("f", 3.0f);

  EXPECT_EQ(PlayerPrefs::GetInt("s", 7), 7);
  EXPECT_EQ(PlayerPrefs::GetFloat("s", 7.5f), 7.5f);
  EXPECT_EQ(PlayerPrefs::GetFloat("i", 7.5f), 7.5f);
  EXPECT_EQ(PlayerPrefs::GetString("i", "d"), "d");
  EXPECT_EQ(PlayerPrefs::GetInt("f", 7), 7);
  EXPECT_EQ(PlayerPrefs::GetInt("missing"), 0);
  EXPECT_TRUE(PlayerPrefs::HasKey("s"));

  PlayerPrefs::SetFloat("s", 1.0f);  // a new type replaces the old
  EXPECT_EQ(PlayerPrefs::GetString("s", "d"), "d");
  EXPECT_EQ(PlayerPrefs::GetFloat("s"), 1.0f);

  PlayerPrefs::DeleteKey("s");
  EXPECT_FALSE(PlayerPrefs::HasKey("s"));
  PlayerPrefs::DeleteAll();
  // DeleteAll changes memory, and the save carries it to the file, so the restart can't bring the
  // old keys back.
  ASSERT_TRUE(PlayerPrefs::Save());
  Restart();
  EXPECT_FALSE(PlayerPrefs::HasKey("i"));
}

TEST_F(PlayerPrefsTest, ACrashWhileSavingKeepsThePreviousSave) {
  PlayerPrefs::SetInt("level", 1);
  ASSERT_TRUE(PlayerPrefs::Save());
  PlayerPrefs::SetInt("level", 2);
  engine::AtomicFile::SetFailBeforeRenameForTests(true);
  EXPECT_FALSE(PlayerPrefs::Save());
  engine::AtomicFile::SetFailBeforeRenameForTests(false);
  EXPECT_EQ(ctx_.log().Count("PlayerPrefs: could not save", true), 1);
  // The interrupted save leaves no temporary file behind.
  EXPECT_EQ(Files::List(folder_), std::vector<std::string>{"prefs.json"});

  Restart();
  // Level 2 never reached the file, so the restart finds the value of the first save.
  EXPECT_EQ(PlayerPrefs::GetInt("level"), 1);
}

TEST_F(PlayerPrefsTest, AFailedSaveIsRetriedByTheNext) {
  PlayerPrefs::SetInt("level", 2);
  engine::AtomicFile::SetFailBeforeRenameForTests(true);
  EXPECT_FALSE(PlayerPrefs::Save());
  engine::AtomicFile::SetFailBeforeRenameForTests(false);
  // Nothing is set between the two saves, so the failed one must leave the values marked as
  // unsaved. If it counted as done, this call could skip the write and the restart would find no
  // level.
  ASSERT_TRUE(PlayerPrefs::Save());
  Restart();
  EXPECT_EQ(PlayerPrefs::GetInt("level"), 2);
}

TEST_F(PlayerPrefsTest, AnUnreadableFileIsMovedAsideAndPrefsStartEmpty) {
  // Each entry breaks one rule: whole JSON, an object at the top, a known type with a value that
  // fits it, and valid UTF-8. 3000000000 is above the int maximum of 2147483647, and 1e39 is above
  // the float maximum of about 3.4e38. In the entry with "ok", one bad value condemns the whole
  // file, including the good key beside it.
  const char* contents[] = {
      "",
      "not json",
      "{\"a\": {\"t\": \"int\", \"v\": 1}",
      "[1, 2]",
      "{\"a\": 3}",
      "{\"a\": {\"t\": \"int\"}}",
      "{\"a\": {\"t\": \"int\", \"v\": \"3\"}}",
      "{\"a\": {\"t\": \"int\", \"v\": 3000000000}}",
      "{\"a\": {\"t\": \"int\", \"v\": 1.5}}",
      "{\"a\": {\"t\": \"float\", \"v\": 1e39}}",
      "{\"a\": {\"t\": \"float\", \"v\": \"1.5\"}}",
      "{\"a\": {\"t\": \"float\", \"v\": null}}",
      "{\"a\": {\"t\": \"bool\", \"v\": true}}",
      "{\"ok\": {\"t\": \"int\", \"v\": 1}, \"a\": {\"t\": \"string\", \"v\": 5}}",
      "{\"a\": {\"t\": \"string\", \"v\": \"\xff\xfe\"}}",
  };
  // An older kept copy stays; every later one gets a name of its own.
  ASSERT_EQ(Files::WriteText(Corrupt(), "an older corrupt file"), "");
  // Counts the suffix of the next kept copy. The plain ".corrupt" name is taken by the older file,
  // so the first content goes to ".corrupt.1" and the fifteenth to ".corrupt.15".
  int n = 0;
  for (const char* content : contents) {
    SCOPED_TRACE(content);
    ctx_.log().Clear();
    ASSERT_EQ(Files::WriteText(File(), content), "");
    Restart();

    // This first access after the restart triggers the load, so the checks on the moved file have
    // to come after it.
    EXPECT_FALSE(PlayerPrefs::HasKey("a"));
    EXPECT_FALSE(PlayerPrefs::HasKey("ok"));
    EXPECT_FALSE(Files::Exists(File()));
    std::string kept = Corrupt() + "." + std::to_string(++n);
    EXPECT_EQ(Files::ReadText(kept), content);
    EXPECT_EQ(ctx_.log().Count("moved it to " + kept, true), 1);
    // The raw invalid bytes from the last content must not reach the log as they are.
    for (const auto& line : ctx_.log().Messages()) EXPECT_EQ(line.find_first_of("\xff\xfe"), std::string::npos);
  }
  EXPECT_EQ(Files::ReadText(Corrupt()), "an older corrupt file");

  // Once the damaged file is out of the way, saving works again under the normal name.
  PlayerPrefs::SetInt("fresh", 1);
  ASSERT_TRUE(PlayerPrefs::Save());
  Restart();
  EXPECT_EQ(PlayerPrefs::GetInt("fresh"), 1);
}

TEST_F(PlayerPrefsTest, AFileThatCannotBeReadOrMovedIsNeverOverwritten) {
  // Damaged, with every name a kept copy could take already taken.
  ASSERT_EQ(Files::MakeFolders(Corrupt() + "/in-the-way"), "");
  // Fills the numbered names up to the limit; the folder made above blocks the plain one. With no
  // name left, the damaged file can't be moved.
  for (int n = 1; n <= Files::kMaxAsideNames; ++n) ASSERT_EQ(Files::WriteText(Corrupt() + "." + std::to_string(n), ""), "");
  ASSERT_EQ(Files::WriteText(File(), "{broken"), "");

  PlayerPrefs::SetInt("a", 1);
  // Saving would destroy the only copy of the damaged file, so it is refused.
  EXPECT_FALSE(PlayerPrefs::Save());
  EXPECT_EQ(Files::ReadText(File()), "{broken");
  EXPECT_EQ(PlayerPrefs::GetInt("a"), 1);  // still usable for this run
  EXPECT_EQ(ctx_.log().Count("could not be moved aside", true), 1);

  // Whole perhaps, but not readable: left where it is, not moved and not written.
  Restart();
  ctx_.log().Clear();
  ASSERT_EQ(Files::Delete(File()), "");
  // A folder under the file's name exists but can't be read as a file, which is a different
  // failure from bad content and has its own log message.
  ASSERT_EQ(Files::MakeFolders(File() + "/inside"), "");
  PlayerPrefs::SetInt("a", 1);
  EXPECT_FALSE(PlayerPrefs::Save());
  EXPECT_TRUE(Files::IsDirectory(File()));
  EXPECT_EQ(ctx_.log().Count("it is left as it is", true), 1);
}

TEST_F(PlayerPrefsTest, SavesWhenTheApplicationPausesOrQuits) {
  PlayerPrefs::SetInt("paused", 1);
  // Resuming is not a reason to save; only the change to paused below writes the file.
  engine::Application::SimulatePause(false);
  EXPECT_FALSE(Files::Exists(File()));
  engine::Application::SimulatePause(true);
  ASSERT_TRUE(Files::Exists(File()));

  // Set after the pause has saved, so it can reach the file only through the save on quit.
  PlayerPrefs::SetInt("quit", 1);
  ctx_.engine().Quit();
  Restart();
  EXPECT_EQ(PlayerPrefs::GetInt("paused"), 1);
  EXPECT_EQ(PlayerPrefs::GetInt("quit"), 1);
}

TEST(PlayerPrefsEngines, EachNewEngineSavesOnPause) {
  // Engines come and go, often at the same address; each needs its own subscription.
  duz::test::ScratchFolder scratch;
  // The folder belongs to the scratch object and outlives the contexts, so all three runs write
  // the same file and each must replace the number left by the one before.
  std::filesystem::path dir = scratch.path();
  PlayerPrefs::ResetForTests();
  for (int run = 1; run <= 3; ++run) {
    duz::test::GameTestContext ctx;
    engine::Application::SetPersistentDataPath(dir.string());
    PlayerPrefs::SetInt("run", run);
    engine::Application::SimulatePause(true);
    // Read while the context is still alive, so the pause must have written it and not the
    // engine's shutdown.
    auto text = Files::ReadText((dir / "prefs.json").string());
    ASSERT_TRUE(text) << "run " << run;
    EXPECT_EQ(nlohmann::json::parse(*text)["run"]["v"], run);
  }
  PlayerPrefs::ResetForTests();
}

TEST_F(PlayerPrefsTest, ADifferentDataFolderHasItsOwnPrefs) {
  PlayerPrefs::SetInt("a", 1);
  ASSERT_TRUE(PlayerPrefs::Save());
  // Changing the path alone is enough to switch stores, without a restart; going back loads the
  // first folder's values again.
  engine::Application::SetPersistentDataPath(ctx_.TempDir() + "/other");
  EXPECT_FALSE(PlayerPrefs::HasKey("a"));
  engine::Application::SetPersistentDataPath(folder_);
  EXPECT_EQ(PlayerPrefs::GetInt("a"), 1);
}

TEST_F(PlayerPrefsTest, WithoutADataFolderPrefsStayInMemory) {
  engine::Application::SetPersistentDataPath("");
  PlayerPrefs::SetInt("a", 1);
  EXPECT_FALSE(PlayerPrefs::Save());
  EXPECT_FALSE(PlayerPrefs::Save());
  EXPECT_EQ(PlayerPrefs::GetInt("a"), 1);
  // Two saves failed but the message appears once, so repeated saves don't flood the log.
  EXPECT_EQ(ctx_.log().Count("no data folder", true), 1);
}

}  // namespace
