/*
 * Takes the static save service through whole runs of the program: start-up, changes in memory,
 * writes on pause and quit, and a restart that reads the file again. The fixture points the data
 * path at a temporary folder and resets the static state around each test. Results are judged by
 * the file's text, by values read back and by log lines, so tests clear the log before a step
 * whose lines they check. The failure tests share one rule: a save that cannot be read or replaced
 * is moved aside or left as it is, not overwritten.
 */
#include "core/save/SaveService.h"
#include "BuildPaths.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <limits>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

#include "core/save/ApplicationTracker.h"
#include "core/save/SaveKeys.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/platform/AtomicFile.h"
#include "engine/platform/Files.h"
#include "tests/support/CommaLocale.h"
#include "tests/support/GameTestContext.h"

namespace {

using RuzaduVaved::ApplicationSystem::ApplicationTracker;
using RuzaduVaved::SaveSystem::SaveService;
namespace SaveKeys = RuzaduVaved::SaveSystem::SaveKeys;
using engine::Files;

std::string Golden(const char* name) {
  // A missing file gives a marker text, so the comparison fails with a readable reason.
  return Files::ReadText(std::string(DUZ_SOURCE_DIR) + "/tests/core/save/" + name).value_or("<missing golden file>");
}

// One value of every type, a replaced value that keeps its place, a removed and re-added key
// that goes to the end, escapes, and numbers that need their shortest round-trip text.
void FillEveryType() {
  SaveService::Set("Zorvik.DataService.IsNewUser", false);
  SaveService::Set("Zorvik.LevelService.CurrentLevelNumber", 41);
  SaveService::Set("Zorvik.CurrencyService.Currencies.Money", 1234.5);
  SaveService::Set("Zorvik.Tests.Scale", 0.1f);
  // A JSON text stored as a string: its quotes, backslash, tab, newline and 0x01 must be escaped
  // inside the save file's own JSON, and the accented letter must return as the same two bytes.
  SaveService::Set("Zorvik.CharacterStatsService.RemainderStatsData", std::string("{\"Fans\":3}\t\\ \n \xC3\xA9 \x01"));
  SaveService::Set(std::string(SaveKeys::ForcePoolSet), true);
  SaveService::Set("Zorvik.LevelService.LastDailyHoroscopeResetDay", -1);
  SaveService::Set("Zorvik.ScoreService.BestScore", 0.1 + 0.2);
  SaveService::Set("Zorvik.Tests.Largest", std::numeric_limits<float>::max());
  SaveService::Set("Zorvik.Tests.Tiny", 1e-7f);
  SaveService::Set("Zorvik.Tests.NegativeZero", -0.0);
  SaveService::Set("Zorvik.Tests.Lowest", std::numeric_limits<std::int32_t>::min());
  // An empty string is a legal value, unlike an empty key or a null pointer.
  SaveService::Set("Zorvik.Tests.Empty", "");
  SaveService::Set("Zorvik.LevelService.CurrentLevelNumber", 42);
  SaveService::Delete("Zorvik.CurrencyService.Currencies.Money");
  SaveService::Set("Zorvik.CurrencyService.Currencies.Money", 1234.5);
}

void ExpectEveryType() {
  // The default passed to each Get here differs from the stored value, so a key that was lost
  // fails its check instead of matching by chance.
  EXPECT_FALSE(SaveService::Get("Zorvik.DataService.IsNewUser", true));
  EXPECT_EQ(SaveService::Get("Zorvik.LevelService.CurrentLevelNumber", 0), 42);
  EXPECT_EQ(SaveService::Get("Zorvik.CurrencyService.Currencies.Money", 0.0), 1234.5);
  EXPECT_EQ(std::bit_cast<std::uint32_t>(SaveService::Get("Zorvik.Tests.Scale", 0.0f)), std::bit_cast<std::uint32_t>(0.1f));
  EXPECT_EQ(SaveService::Get("Zorvik.CharacterStatsService.RemainderStatsData", ""),
            "{\"Fans\":3}\t\\ \n \xC3\xA9 \x01");
  EXPECT_TRUE(SaveService::Get(std::string(SaveKeys::ForcePoolSet), false));
  EXPECT_EQ(SaveService::Get("Zorvik.LevelService.LastDailyHoroscopeResetDay", 0), -1);
  EXPECT_EQ(SaveService::Get("Zorvik.ScoreService.BestScore", 0.0), 0.1 + 0.2);
  EXPECT_EQ(SaveService::Get("Zorvik.Tests.Largest", 0.0f), std::numeric_limits<float>::max());
  EXPECT_EQ(SaveService::Get("Zorvik.Tests.Tiny", 0.0f), 1e-7f);
  // -0.0 equals 0.0, so the sign bit has to be checked. The default of 1.0 is positive and would
  // fail too.
  EXPECT_TRUE(std::signbit(SaveService::Get("Zorvik.Tests.NegativeZero", 1.0)));
  EXPECT_EQ(SaveService::Get("Zorvik.Tests.Lowest", 0), std::numeric_limits<std::int32_t>::min());
  // Has is asked because Get with an empty default could not tell a stored empty string from a
  // missing key.
  EXPECT_TRUE(SaveService::Has("Zorvik.Tests.Empty"));
}

class SaveServiceTest : public ::testing::Test {
 protected:
  // ctx is a member and therefore already built when this body asks it for the temporary folder.
  SaveServiceTest() {
    engine::Application::SetPersistentDataPath(ctx.TempDir());
    SaveService::ResetForTests();
    ApplicationTracker::ResetStaticState();
  }
  ~SaveServiceTest() override {
    SaveService::ResetForTests();
    ApplicationTracker::ResetStaticState();
    // Switched off here as well, so a test that ends early cannot leave later tests with failing
    // writes.
    engine::AtomicFile::SetFailBeforeRenameForTests(false);
  }

  // The program's start-up steps, in its order.
  void StartUp() {
    // The static state of both is cleared before either is initialised, so neither start sees
    // leftovers of an earlier run.
    SaveService::ResetStaticState();
    ApplicationTracker::ResetStaticState();
    SaveService::Initialize();
    ApplicationTracker::Initialize();
  }
  // As the next run of the program: nothing in memory, the file as it is.
  void Restart() {
    SaveService::ResetForTests();
    ApplicationTracker::ResetStaticState();
  }
  std::string SaveText() const { return Files::ReadText(SaveService::SaveFullPath()).value_or("<no file>"); }
  std::string CorruptPath() const { return SaveService::SaveFullPath() + ".corrupt"; }
  // Counts since the last Clear, so a test takes a starting count and compares against that.
  int Writes() { return ctx.log().Count("Writing save data to disk..."); }

  // Writes one value of every type, checks the text, and reads it back as the next run would.
  void RoundTrip() {
    StartUp();
    FillEveryType();
    SaveService::Write();
    EXPECT_EQ(SaveText(), Golden("RoundTripSave.dat"));
    Restart();
    // Cleared after Restart, so the reading line checked below comes from ExpectEveryType. Nothing
    // called Initialize in between: the first access loads the file by itself.
    ctx.log().Clear();
    ExpectEveryType();
    EXPECT_TRUE(ctx.log().Has("Reading save data from disk..."));
  }

  duz::test::GameTestContext ctx;
};

TEST_F(SaveServiceTest, FirstRunWritesTheEmptyStoreAndKeepsTheTrackerAcrossScenes) {
  StartUp();
  EXPECT_TRUE(ctx.log().Has("App is running for the first time..."));
  EXPECT_EQ(SaveText(), Golden("EmptySave.dat"));

  ApplicationTracker* tracker = ApplicationTracker::Instance();
  ASSERT_NE(tracker, nullptr);
  EXPECT_EQ(tracker->gameObject()->name(), "ApplicationTracker (Singleton)");
  // Objects in this scene survive scene loads, so the check needs no second scene.
  EXPECT_EQ(tracker->gameObject()->scene().name(), "DontDestroyOnLoad");
  EXPECT_TRUE(ApplicationTracker::IsInitialized());
}

TEST_F(SaveServiceTest, EveryValueTypeRoundTripsThroughTheDocumentedText) { RoundTrip(); }

TEST_F(SaveServiceTest, TheTextIsTheSameUnderACommaDecimalLocale) {
  // Number formatting that follows the locale would write 0,1 for 0.1 here, and the comparison
  // with the golden file would fail.
  duz::test::CommaLocale locale;
  if (!locale.active()) GTEST_SKIP() << "no comma-decimal locale installed";
  RoundTrip();
}

TEST_F(SaveServiceTest, RefusedWritesAndMismatchedReadsChangeNothing) {
  StartUp();
  SaveService::Set("Zorvik.Tests.Level", 3);
  struct Refused {
    void (*set)();
    const char* line;
  };
  // The cast gives the null pointer the C string type. NaN and infinity are aimed at a key that
  // already holds 3, so the check after the loop shows that a refused write keeps the old value.
  const Refused cases[] = {
      {[] { SaveService::Set("", 1); }, "Key is null or empty"},
      {[] { SaveService::Set("Zorvik.Tests.Name", static_cast<const char*>(nullptr)); }, "Value is null"},
      {[] { SaveService::Set("Zorvik.Tests.Level", std::numeric_limits<double>::quiet_NaN()); },
       "Value of Zorvik.Tests.Level is not a finite number and is not stored"},
      {[] { SaveService::Set("Zorvik.Tests.Level", std::numeric_limits<float>::infinity()); },
       "Value of Zorvik.Tests.Level is not a finite number and is not stored"},
  };
  for (const auto& c : cases) {
    ctx.log().Clear();
    c.set();
    EXPECT_TRUE(ctx.log().Has(c.line)) << c.line;
  }
  EXPECT_FALSE(SaveService::Has("Zorvik.Tests.Name"));
  EXPECT_EQ(SaveService::Get("Zorvik.Tests.Level", 0), 3);

  // Another type than the stored one gives the default, with a line saying why.
  ctx.log().Clear();
  // The default's type is the type asked for, and numbers are not converted: the stored int 3 read
  // as a double gives 2.5, not 3.0.
  EXPECT_EQ(SaveService::Get("Zorvik.Tests.Level", 2.5), 2.5);
  EXPECT_TRUE(ctx.log().Has("Save value Zorvik.Tests.Level is a System.Int32, not a System.Double; using the default"));
  EXPECT_EQ(SaveService::Get("Zorvik.Tests.Level", std::string("x")), "x");

  // Missing and empty keys give the default and add nothing.
  EXPECT_EQ(SaveService::Get("Zorvik.Tests.Missing", 7), 7);
  EXPECT_EQ(SaveService::Get("", 7), 7);
  EXPECT_FALSE(SaveService::Has("Zorvik.Tests.Missing"));
  EXPECT_FALSE(SaveService::Has(""));
  SaveService::Delete("Zorvik.Tests.Level");
  EXPECT_FALSE(SaveService::Has("Zorvik.Tests.Level"));
}

TEST_F(SaveServiceTest, EveryPauseWritesAndQuitWritesOnceWhateverSignalsCome) {
  StartUp();
  // StartUp has already written the empty store, so the counts below are relative to this one.
  int start = Writes();
  SaveService::Set("Zorvik.Tests.Level", 5);
  EXPECT_EQ(SaveText().find("Zorvik.Tests.Level"), std::string::npos) << "Set changes memory only";

  engine::Application::SimulatePause(true);
  engine::Application::SimulatePause(false);
  engine::Application::SimulatePause(true);
  // Two pauses and one resume give two writes: resuming writes nothing, and the second pause
  // writes although no value has changed.
  EXPECT_EQ(Writes(), start + 2);
  EXPECT_NE(SaveText().find("Zorvik.Tests.Level"), std::string::npos);

  // The engine's quitting notification, the tracker's shutdown and the engine's quit.
  engine::Application::quitting().Raise();
  engine::Object::Destroy(ApplicationTracker::Instance()->gameObject());
  ctx.Frame();
  ctx.engine().Quit();
  // One more than after the pauses, although three quit signals came.
  EXPECT_EQ(Writes(), start + 3);
  EXPECT_TRUE(ApplicationTracker::IsQuitting);
}

TEST_F(SaveServiceTest, EveryDamagedFileIsKeptAsideUnderItsOwnName) {
  StartUp();
  SaveService::Set("Zorvik.LevelService.CurrentLevelNumber", 57);
  SaveService::Write();
  std::string full = SaveText();
  const std::string damaged[] = {full.substr(0, full.size() / 2), "\x01\xFF garbage"};
  // The first free name is taken: the plain .corrupt in run 0, then .corrupt.1 in run 1, because
  // the first copy is still there.
  const std::string kept[] = {CorruptPath(), CorruptPath() + ".1"};

  for (int run = 0; run < 2; ++run) {
    // The file helpers return an error text, and an empty one means success.
    ASSERT_EQ(Files::WriteText(SaveService::SaveFullPath(), damaged[run]), "");
    Restart();
    ctx.log().Clear();
    StartUp();
    EXPECT_TRUE(ctx.log().Has("Reading error: ", true));
    EXPECT_TRUE(ctx.log().Has("Moved the unreadable save file to " + kept[run]));
    // The default 0 instead of 57 shows that the new run starts from an empty store and salvages
    // no part of the damaged file.
    EXPECT_EQ(SaveService::Get("Zorvik.LevelService.CurrentLevelNumber", 0), 0);
    // Writing the new store leaves every kept file alone.
    SaveService::Set("Zorvik.Tests.Level", 1);
    engine::Application::SimulatePause(true);
    EXPECT_NE(SaveText().find("Zorvik.Tests.Level"), std::string::npos);
  }
  EXPECT_EQ(Files::ReadText(kept[0]).value_or(""), damaged[0]);
  EXPECT_EQ(Files::ReadText(kept[1]).value_or(""), damaged[1]);

  // The damaged bytes reach the log escaped, never raw.
  bool sawEscape = false;
  // The last Clear was in the second run, so these messages include the report on the file that
  // held the bytes 0x01 and 0xFF. The escaped form searched for is four plain characters, a
  // backslash and x01.
  for (const auto& line : ctx.log().Messages()) {
    EXPECT_EQ(line.find_first_of("\x01\xFF"), std::string::npos) << line;
    sawEscape = sawEscape || line.find("\\x01") != std::string::npos;
  }
  EXPECT_TRUE(sawEscape);
}

TEST_F(SaveServiceTest, ADamagedFileWithNoFreeNameToMoveToIsNotWrittenOver) {
  ASSERT_EQ(Files::WriteText(SaveService::SaveFullPath(), "{ \"$id\": 0,"), "");
  // Every name a kept copy could take is taken.
  ASSERT_EQ(Files::MakeFolders(CorruptPath() + "/inside"), "");
  // Runs up to and including kMaxAsideNames, since one free number would let the move succeed and
  // the test would no longer reach the refusal.
  for (int n = 1; n <= Files::kMaxAsideNames; ++n) {
    ASSERT_EQ(Files::WriteText(CorruptPath() + "." + std::to_string(n), "older"), "");
  }

  StartUp();
  EXPECT_TRUE(ctx.log().Has("Reading error: ", true));
  SaveService::Set("Zorvik.Tests.Level", 1);
  engine::Application::SimulatePause(true);
  // The bad file could not be moved, so the pause reports an error and the file keeps its damaged
  // bytes.
  EXPECT_TRUE(ctx.log().Has("Writing error: ", true));
  EXPECT_EQ(SaveText(), "{ \"$id\": 0,");
  EXPECT_EQ(Files::ReadText(CorruptPath() + ".1").value_or(""), "older");
}

TEST_F(SaveServiceTest, AFileThatCannotBeReadIsLeftWhereItIsAndNotWrittenOver) {
  struct Case {
    const char* what;
    // A failed ASSERT inside make returns from the lambda only; the loop goes on with that case.
    void (*make)(const std::string& path);
  };
  const Case cases[] = {
      {"a folder in its place", [](const std::string& path) { ASSERT_EQ(Files::MakeFolders(path + "/inside"), ""); }},
      {"no read permission",
       [](const std::string& path) {
         ASSERT_EQ(Files::WriteText(path, "{}"), "");
         ASSERT_EQ(::chmod(path.c_str(), 0), 0);
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Mode 0 does not stop root from reading, so the case would not produce the failure it needs.
    // The folder case still runs for root.
    if (std::string(c.what) == "no read permission" && ::geteuid() == 0) {
      std::printf("skipped \"%s\": root reads every file\n", c.what);
      continue;
    }
    std::string path = SaveService::SaveFullPath();
    // remove_all also clears the folder left by the first case, which is not empty and would
    // defeat a plain delete.
    std::filesystem::remove_all(path);
    c.make(path);
    auto before = std::filesystem::status(path).permissions();
    Restart();
    ctx.log().Clear();
    StartUp();
    EXPECT_TRUE(ctx.log().Has("the save file is left as it is and not written in this run", true));
    // Unreadable is not the same as missing: a first run would write an empty store to this path.
    EXPECT_FALSE(ctx.log().Has("App is running for the first time..."));
    SaveService::Set("Zorvik.Tests.Level", 1);
    engine::Application::SimulatePause(true);
    // Both ways to a write are tried, the pause and the direct call, and neither may reach the
    // disk in this run.
    SaveService::Write();
    EXPECT_FALSE(ctx.log().Has("Writing save data to disk..."));
    EXPECT_EQ(std::filesystem::status(path).permissions(), before);
    EXPECT_FALSE(Files::Exists(CorruptPath()));
    std::filesystem::permissions(path, std::filesystem::perms::owner_all);
  }
}

TEST_F(SaveServiceTest, AByteOrderMarkALinkAndThePermissionsAreKept) {
  StartUp();
  SaveService::Set("Zorvik.Tests.Level", 4);
  SaveService::Write();
  std::string text = SaveText();

  // The file moves elsewhere and Save.dat becomes a link to it, readable by the group only.
  std::string real = Files::Join(ctx.TempDir(), "elsewhere/real.dat");
  ASSERT_EQ(Files::MakeFolders(Files::Parent(real)), "");
  ASSERT_EQ(Files::WriteText(real, "\xEF\xBB\xBF" + text), "");
  ASSERT_EQ(::chmod(real.c_str(), 0640), 0);
  ASSERT_EQ(Files::Delete(SaveService::SaveFullPath()), "");
  // The link's target is relative and resolves from the link's own folder, so it reaches the real
  // file only because Save.dat lies directly in TempDir.
  std::filesystem::create_symlink("elsewhere/real.dat", SaveService::SaveFullPath());

  Restart();
  ctx.log().Clear();
  StartUp();
  EXPECT_TRUE(ctx.log().Has("Reading save data from disk..."));
  EXPECT_EQ(SaveService::Get("Zorvik.Tests.Level", 0), 4);
  SaveService::Set("Zorvik.Tests.Level", 5);
  engine::Application::SimulatePause(true);

  // Renaming a new file onto Save.dat would replace the link itself, so the write has to resolve
  // the link and replace its target.
  EXPECT_TRUE(std::filesystem::is_symlink(SaveService::SaveFullPath()));
  // The indent and the line break pin the value 5 as a line of its own in the writer's layout, so
  // a 5 elsewhere in the text does not match.
  EXPECT_NE(Files::ReadText(real).value_or("").find("                5\n"), std::string::npos);
  struct stat info {};
  ASSERT_EQ(::stat(real.c_str(), &info), 0);
  // The mask keeps the permission bits and drops the file type. A replacement created with a
  // default mode such as 0644 would fail here.
  EXPECT_EQ(info.st_mode & 07777, 0640u);
  // A single entry means that the write left no temporary file beside the target.
  EXPECT_EQ(Files::List(Files::Parent(real)), std::vector<std::string>{"real.dat"});
}

TEST_F(SaveServiceTest, AFailedWriteKeepsTheOldFileAndTriesAgainAtTheNextPause) {
  StartUp();
  std::string before = SaveText();
  SaveService::Set("Zorvik.Tests.Level", 9);
  // Makes the write fail just before the new file would take the old one's place, so the old text
  // has to be intact afterwards.
  engine::AtomicFile::SetFailBeforeRenameForTests(true);
  engine::Application::SimulatePause(true);
  EXPECT_TRUE(ctx.log().Has("Writing error: ", true));
  EXPECT_EQ(SaveText(), before);

  engine::AtomicFile::SetFailBeforeRenameForTests(false);
  // The value 9 is still in memory after the failure, so this pause writes it without another Set.
  engine::Application::SimulatePause(true);
  EXPECT_NE(SaveText().find("Zorvik.Tests.Level"), std::string::npos);
}

TEST_F(SaveServiceTest, DeleteSaveEmptiesTheStoreWithOrWithoutAFile) {
  StartUp();
  SaveService::Set("Zorvik.Tests.Level", 9);
  SaveService::DeleteSave(true);
  EXPECT_FALSE(SaveService::HasSave());
  EXPECT_FALSE(SaveService::Has("Zorvik.Tests.Level"));
  EXPECT_TRUE(ctx.log().Has("Save deleted successfully: " + SaveService::SaveFullPath()));

  SaveService::Set("Zorvik.Tests.Level", 9);
  // The first DeleteSave removed the file and Set changes memory only, so this call finds no file
  // and still has to empty the store.
  SaveService::DeleteSave(true);
  EXPECT_TRUE(ctx.log().Has("There is no save data to delete!"));
  EXPECT_FALSE(SaveService::Has("Zorvik.Tests.Level"));
}

}  // namespace
