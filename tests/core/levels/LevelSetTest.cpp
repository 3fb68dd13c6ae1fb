/*
 * Feeds JSON strings to a level setup and to level sets, then checks which levels result and which
 * log line names the outcome. The fixture supplies a pool of four levels; a setup draws from it by
 * id and falls back to another set, or to the pool itself, when the JSON yields nothing. Sets are
 * compared as short text, or by pointer where being the same object matters. The log and recorder
 * belong to the fixture's context, so they gather entries for a whole test unless it clears them.
 */
#include "core/levels/LevelSet.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/levels/LevelSetup.h"
#include "core/levels/TemplateLevel.h"
#include "core/save/SaveKeys.h"
#include "core/save/SaveService.h"
#include "tests/core/scenes/FrameworkFixture.h"
#include "tests/support/GameTestContext.h"

namespace {

using RuzaduVaved::LevelSystem::LevelBase;
using RuzaduVaved::LevelSystem::LevelSet;
using RuzaduVaved::LevelSystem::LevelSetup;
using RuzaduVaved::LevelSystem::TemplateLevel;

std::shared_ptr<LevelBase> Level(const std::string& id) {
  auto level = std::make_shared<TemplateLevel>();
  level->id = id;
  return level;
}

std::shared_ptr<LevelSet> Set(const std::string& id, std::vector<std::shared_ptr<LevelBase>> levels) {
  auto set = std::make_shared<LevelSet>();
  set->id = id;
  set->levels = std::move(levels);
  return set;
}

// Gives the set's id, a colon and the level ids in play order, such as "pool: a b". A null set or
// null level is printed as a word, so a failed comparison shows it instead of crashing the test.
std::string Ids(const std::shared_ptr<LevelSet>& set) {
  if (!set) return "(none)";
  std::string text = set->ID() + ":";
  for (const auto& level : set->Levels()) text += " " + (level ? level->ID() : std::string("null"));
  return text;
}

class LevelSetTest : public ::testing::Test {
 protected:
  LevelSetTest() { framework.Boot(ctx); }

  // Members are destroyed in reverse order, so framework goes before the context whose recorder it
  // was given, and clean goes last.
  duz::test::CleanServices clean;
  duz::test::GameTestContext ctx;
  duz::test::FrameworkUp framework{ctx.recorder()};
  std::shared_ptr<LevelSet> pool = Set("pool", {Level("a"), Level("b"), Level("c"), Level("d")});
};

TEST_F(LevelSetTest, TheSetupPlaysWhatTheJsonPicksOrFallsBack) {
  struct Case {
    const char* json;
    const char* withFallback;     // the set played when there is a fallback set
    const char* withoutFallback;  // and when there is none
    const char* line;
    // Expected only for JSON that does not parse. Empty text and well-formed JSON without usable
    // levels are logged but leave no TrackCrash entry.
    bool crashReport = false;
  };
  // The JSON decides both choice and order, and a repeated id counts once: b, a, b plays "b a" and
  // logs a count of 2. Entries without a matching string id are skipped, so the mixed row keeps
  // just d. A missing set id becomes an empty one, hence ": d".
  const Case cases[] = {
      {R"({"id":"remote","levels":[{"id":"c"},{"id":"a"}]})", "remote: c a", "remote: c a",
       "Level set generation from pool has succeed! Total level count: 2"},
      {R"({"id":"r","levels":[{"id":"b"},{"id":"a"},{"id":"b"}]})", "r: b a", "r: b a",
       "Level set generation from pool has succeed! Total level count: 2"},
      {R"({"levels":[{"id":"d"}]})", ": d", ": d", "Level set generation from pool has succeed! Total level count: 1"},
      {R"({"id":"r","levels":[{"id":5},{"name":"a"},"b",{"id":""},{"id":null},{"id":"d"}]})", "r: d", "r: d",
       "Level set generation from pool has succeed! Total level count: 1"},
      {R"({"id":"r","levels":[{"id":"x"},{"id":"y"}]})", "fallback: b", "pool: a b c d",
       "There are no levels with IDs that matches the JSON definition! Stopping..."},
      {"", "fallback: b", "pool: a b c d", "JSON to use is null or empty! Stopping..."},
      {R"({"id":"r","levels":[]})", "fallback: b", "pool: a b c d", "Deserialized level set is null or empty! Stopping..."},
      {R"({"id":"r","levels":{"id":"a"}})", "fallback: b", "pool: a b c d",
       "Deserialized level set is null or empty! Stopping..."},
      {R"({"id":"r"})", "fallback: b", "pool: a b c d", "Deserialized level set is null or empty! Stopping..."},
      {R"([{"id":"a"}])", "fallback: b", "pool: a b c d", "Deserialized level set is null or empty! Stopping..."},
      {"null", "fallback: b", "pool: a b c d", "Deserialized level set is null or empty! Stopping..."},
      {R"({"id":"r","levels":[{"id":"a"})", "fallback: b", "pool: a b c d",
       "Specified string is not a valid JSON string that defines a level set. Stopping...", true},
  };
  for (const Case& c : cases) {
    for (bool fallback : {true, false}) {
      SCOPED_TRACE(std::string(c.json) + (fallback ? " with a fallback" : " without one"));
      // All rows share one context, so a log line or crash entry from an earlier row would
      // otherwise satisfy or spoil the checks of this one.
      ctx.log().Clear();
      ctx.recorder().Clear();
      LevelSetup setup;
      setup.poolSet = pool;
      // Holding just b, the fallback set cannot be mistaken for the pool or for a generated set.
      if (fallback) setup.fallbackSet = Set("fallback", {pool->Levels()[1]});
      setup.SetLevelSetupJson(c.json);
      EXPECT_EQ(Ids(setup.Set()), fallback ? c.withFallback : c.withoutFallback);
      EXPECT_TRUE(ctx.log().Has(c.line));
      EXPECT_EQ(ctx.recorder().Joined().find("TrackCrash") != std::string::npos, c.crashReport);
    }
  }
}

TEST_F(LevelSetTest, AnEmptyFallbackSetFallsThroughToThePool) {
  LevelSetup setup;
  setup.poolSet = pool;
  setup.fallbackSet = Set("fallback", {});
  setup.SetLevelSetupJson("");
  // Compares pointers: the pool itself is returned, not a set generated from it.
  EXPECT_EQ(setup.Set(), pool);
}

TEST_F(LevelSetTest, ThePoolIsPlayedWhateverTheJsonWhenForced) {
  RuzaduVaved::SaveSystem::SaveService::Set(RuzaduVaved::SaveSystem::SaveKeys::ForcePoolSet, true);
  LevelSetup setup;
  setup.poolSet = pool;
  // Valid JSON that would otherwise generate "r: c", so getting the pool back shows that the saved
  // flag takes precedence.
  setup.SetLevelSetupJson(R"({"id":"r","levels":[{"id":"c"}]})");
  EXPECT_EQ(setup.Set(), pool);
}

TEST_F(LevelSetTest, TheFirstLevelOfAnIdWinsAndTheGeneratedSetIsKept) {
  // Two objects with the same id, so the pointer checks below can tell which one was kept. Three
  // levels therefore give a dictionary of two entries.
  auto first = Level("a");
  auto twin = Level("a");
  auto shared = Set("pool", {first, Level("b"), twin});
  ASSERT_EQ(shared->LevelDictionary()->size(), 2u);
  EXPECT_EQ(shared->LevelDictionary()->at("a"), first);

  LevelSetup setup;
  setup.poolSet = shared;
  setup.SetLevelSetupJson(R"({"id":"r","levels":[{"id":"a"}]})");
  auto generated = setup.Set();
  ASSERT_EQ(generated->Levels().size(), 1u);
  EXPECT_EQ(generated->Levels()[0], first);
  // A second call returns the same object, and the single success line in the log confirms that
  // generation ran once.
  EXPECT_EQ(setup.Set(), generated);
  EXPECT_EQ(ctx.log().Count("Level set generation from pool has succeed! Total level count: 1"), 1);
  EXPECT_EQ(Ids(shared), "pool: a b a");  // the source keeps its levels

  // A copy of the setup generates its own set from the same JSON.
  LevelSetup copy(setup);
  EXPECT_NE(copy.Set(), generated);
}

TEST_F(LevelSetTest, GenerationNeedsASourceWithLevels) {
  // A null source and an empty one both give null, with separate messages, before the content of
  // the JSON matters.
  EXPECT_EQ(LevelSetup::GenerateLevelSet(nullptr, "{}"), nullptr);
  EXPECT_TRUE(ctx.log().Has("Level set to use is null! Stopping..."));
  EXPECT_EQ(LevelSetup::GenerateLevelSet(Set("empty", {}), "{}"), nullptr);
  EXPECT_TRUE(ctx.log().Has("Level set to use dictionary is null or empty! Stopping..."));
}

TEST_F(LevelSetTest, SerializingWritesTheCompactFormWithoutMissingOrRepeatedLevels) {
  // The quotes in the id exercise JSON escaping, while the null and the second "a" are what
  // serializing has to drop.
  auto set = Set("pool \"one\"", {Level("a"), nullptr, Level("b"), Level("a")});
  EXPECT_EQ(set->SerializeLevelSet(), R"({"id":"pool \"one\"","levels":[{"id":"a"},{"id":"b"}]})");
  EXPECT_EQ(set->GetJson(false), set->levelSetJson);
  // Serializing changes the set as well as the text: the null and the repeated level are gone from
  // its list afterwards.
  EXPECT_EQ(Ids(set), "pool \"one\": a b");
  EXPECT_TRUE(ctx.log().Has("Levels list includes null elements. Will remove null values!"));
  EXPECT_TRUE(ctx.log().Has("There are more than one level with id:a. Will remove duplicates!"));
  EXPECT_TRUE(ctx.log().Has("Serialization succeeded!"));

  EXPECT_EQ(Set("empty", {})->GetJson(true), "");
  EXPECT_TRUE(ctx.log().Has("There are no levels to serialize. Returning empty string!"));
}

TEST_F(LevelSetTest, DeserializingReordersTheLevelsOrKeepsThem) {
  struct Case {
    const char* json;
    const char* levels;
    const char* line;
  };
  // Only the level list is taken from the JSON: the first row names the set "x", yet it stays
  // "pool". There d, b, d, q becomes "d b", since the repeat and the unknown id fall away. The
  // failing rows leave the old list whole.
  const Case cases[] = {
      {R"({"id":"x","levels":[{"id":"d"},{"id":"b"},{"id":"d"},{"id":"q"}]})", "pool: d b", "Deserialization succeeded!"},
      {"", "pool: a b c d", "Level set json is null or empty!"},
      {"{", "pool: a b c d", "Specified string is not a valid JSON string that defines a level set!"},
      {R"({"levels":[]})", "pool: a b c d", "Deserialized level set is null or empty!"},
      {R"({"levels":[{"id":"q"}]})", "pool: a b c d", "There are no levels with IDs that matches the JSON definition!"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.json);
    // Each row gets its own list, because deserializing rewrites it and the shared pool must still
    // hold all four levels for the next row.
    auto set = Set("pool", pool->Levels());
    set->SetJson(c.json);
    set->DeserializeLevelSet();
    EXPECT_EQ(Ids(set), c.levels);
    EXPECT_TRUE(ctx.log().Has(c.line));
  }
}

}  // namespace
