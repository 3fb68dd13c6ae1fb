/*
 * Tests debug options: named rows that read and write values through callbacks, are grouped in
 * containers and can be edited as text. A static registry collects the containers, merges their
 * rows by category and passes changes on to subscribers. The fixture registers one sample
 * container and records later changes as short strings such as "value:Sample:Level". A table of
 * cases covers how typed text is parsed, clamped or refused, and the last test covers callbacks
 * that throw.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/debug/DebugOptions.h"
#include "engine/debug/OptionContainer.h"
#include "tests/support/GameTestContext.h"

using namespace engine;
using duz::test::GameTestContext;

namespace {

// Won is 5 but stands third in the list of names, so code that mixed up a value with its position
// would fail these tests.
enum class GameState { Ready = 0, Playing = 1, Won = 5 };

// An options object built as the game's are: values behind getters and setters, one button.
class SampleOptions : public OptionContainer {
 public:
  SampleOptions() : OptionContainer("Sample") {
    AddFloat("TimeScale", [this] { return timeScale; }, [this](double v) { timeScale = static_cast<float>(v); })
        .SetCategory("Game")
        .SetSortOrder(2)
        .SetRange(0, 10)
        .SetStep(0.5);
    AddInt("Level", [this] { return level; }, [this](long long v) { level = static_cast<int>(v); })
        .SetCategory("Game")
        .SetSortOrder(1)
        .SetRange(0, 9999999);
    AddEnum<GameState>("GameState", {{"Ready", GameState::Ready}, {"Playing", GameState::Playing}, {"Won", GameState::Won}},
                       [this] { return state; }, [this](GameState s) { state = s; })
        .SetCategory("Game")
        .SetSortOrder(1);
    // No setter is passed, which makes the row read-only: it reports so, and SetFromText refuses
    // any text for it.
    AddText("LevelId", [this] { return levelId; }).SetCategory("Game").SetSortOrder(3).SetDisplayName("Level id");
    AddBool("Skipped", [this] { return skipped; }, [this](bool v) { skipped = v; }).SetCategory("Ads");
    AddAction("Clear", [this] { ++cleared; }).SetCategory("Save");
  }
  float timeScale = 1.0f;
  int level = 3;
  GameState state = GameState::Ready;
  std::string levelId = "L3";
  bool skipped = false;
  int cleared = 0;
};

std::vector<std::string> Names(const std::vector<DebugOption*>& rows) {
  std::vector<std::string> out;
  for (DebugOption* r : rows) out.push_back(r->name());
  return out;
}

class DebugOptionsTest : public ::testing::Test {
 protected:
  DebugOptionsTest() {
    // Added before the subscription below, so this container's own "added" event is not recorded
    // and each test starts with an empty list.
    DebugOptions::AddContainer(options);
    DebugOptions::Changed().Subscribe([this](DebugOptionsChange change, OptionContainer* c, const std::string& name) {
      // Indexed by the number of the change kind, so the strings must stay in the order of
      // DebugOptionsChange. The option's name is appended only if there is one, as in
      // "added:Remote" against "value:Sample:Level".
      static const char* kinds[] = {"added", "removed", "options", "value"};
      changes.push_back(std::string(kinds[static_cast<int>(change)]) + ":" + c->name() + (name.empty() ? "" : ":" + name));
    });
  }
  // Dereferences the result of Find at once, so the name must be one that SampleOptions adds.
  DebugOption& Row(const char* name) { return *options->Find(name); }

  GameTestContext ctx;
  std::shared_ptr<SampleOptions> options = std::make_shared<SampleOptions>();
  std::vector<std::string> changes;
};

}  // namespace

TEST_F(DebugOptionsTest, CategoriesAndRowsComeInSortOrder) {
  auto late = std::make_shared<OptionContainer>("Late");
  late->AddAction("Reload", [] {}).SetCategory("Game").SetSortOrder(1);
  late->AddAction("Ping", [] {}).SetCategory("Net").SetSortOrder(-5);
  DebugOptions::AddContainer(late);
  // The sort order of -5 does not move Net to the front: it orders rows within a category, while
  // the categories here come in the order in which they were first added.
  EXPECT_EQ(DebugOptions::Categories(), (std::vector<std::string>{"Game", "Ads", "Save", "Net"}));
  // Level, GameState and Reload share sort order 1 and keep the order of adding, even across two
  // containers. TimeScale (2) and LevelId (3) follow.
  EXPECT_EQ(Names(DebugOptions::Rows("Game")),
            (std::vector<std::string>{"Level", "GameState", "Reload", "TimeScale", "LevelId"}));
  EXPECT_EQ(Row("LevelId").displayName(), "Level id");
  EXPECT_EQ(Row("Level").displayName(), "Level");
}

TEST_F(DebugOptionsTest, ContainersComeAndGoAtRunTime) {
  auto remote = std::make_shared<OptionContainer>("Remote");
  EXPECT_TRUE(DebugOptions::AddContainer(remote));
  // A container already registered is refused without an event, so the list at the end holds a
  // single "added:Remote".
  EXPECT_FALSE(DebugOptions::AddContainer(remote));
  int fps = 45;
  // Adding a row to a container that is already registered raises the "options:Remote" event
  // expected below.
  remote->AddInt("LowFPSThreshold", [&] { return fps; }, [&](long long v) { fps = static_cast<int>(v); })
      .SetCategory("RemoteConfigOptions");
  ASSERT_EQ(DebugOptions::Rows("RemoteConfigOptions").size(), 1u);
  EXPECT_TRUE(DebugOptions::Rows("RemoteConfigOptions")[0]->SetFromText("30"));
  EXPECT_EQ(fps, 30);

  EXPECT_TRUE(DebugOptions::RemoveContainer(remote.get()));
  EXPECT_FALSE(DebugOptions::RemoveContainer(remote.get()));
  EXPECT_TRUE(DebugOptions::Rows("RemoteConfigOptions").empty());
  // The one left is the sample container that the fixture registered.
  EXPECT_EQ(DebugOptions::Containers().size(), 1u);
  remote->OnPropertyChanged("LowFPSThreshold");  // no longer forwarded
  EXPECT_EQ(changes, (std::vector<std::string>{"added:Remote", "options:Remote", "value:Remote:LowFPSThreshold",
                                               "removed:Remote"}));
}

// One input and its outcome. The last field is the text read back after accepted input; it is not
// used for refused input, where the earlier text must remain.
struct TextCase {
  const char* option;
  const char* text;
  bool accepted;
  const char* after;
};

// GoogleTest finds this function by its name and uses it to show a case in messages, in place of
// the raw bytes.
void PrintTo(const TextCase& c, std::ostream* os) { *os << c.option << " <- '" << c.text << "'"; }

class SetFromText : public ::testing::TestWithParam<TextCase> {};

TEST_P(SetFromText, ParsesClampsOrRejects) {
  GameTestContext ctx;
  SampleOptions options;
  DebugOption& row = *options.Find(GetParam().option);
  // Read before the change, to show that refused input leaves the value as it was.
  std::string before = row.GetText();
  int notified = 0;
  options.PropertyChanged.Subscribe([&](const std::string& name) {
    EXPECT_EQ(name, GetParam().option);
    ++notified;
  });
  EXPECT_EQ(row.SetFromText(GetParam().text), GetParam().accepted);
  EXPECT_EQ(row.GetText(), GetParam().accepted ? GetParam().after : before);
  // Accepted input notifies exactly once, even when it was clamped, and refused input not at all.
  EXPECT_EQ(notified, GetParam().accepted ? 1 : 0);
}

// Numbers out of range are clamped ("40" gives 10), but text that is not wholly a number, or an
// integer beyond 64 bits, is refused. Surrounding spaces are ignored. The step of 0.5 does not
// round typed values, as 0.25 stays 0.25. Enum names match in any case, while their numbers do not
// count as input.
INSTANTIATE_TEST_SUITE_P(
    DebugOptions, SetFromText,
    ::testing::Values(TextCase{"TimeScale", "2.5", true, "2.5"}, TextCase{"TimeScale", " 0.25 ", true, "0.25"},
                      TextCase{"TimeScale", "40", true, "10"}, TextCase{"TimeScale", "-1", true, "0"},
                      TextCase{"TimeScale", "2,5", false, ""}, TextCase{"TimeScale", "nan", false, ""},
                      TextCase{"TimeScale", "", false, ""}, TextCase{"Level", "-3", true, "0"},
                      TextCase{"Level", "20000000", true, "9999999"}, TextCase{"Level", "12abc", false, ""},
                      TextCase{"Level", "1.5", false, ""}, TextCase{"Level", "99999999999999999999", false, ""},
                      TextCase{"GameState", "Won", true, "Won"}, TextCase{"GameState", "playing", true, "Playing"},
                      TextCase{"GameState", "2", false, ""}, TextCase{"GameState", "Lost", false, ""},
                      TextCase{"Skipped", "true", true, "True"}, TextCase{"Skipped", "yes", false, ""},
                      TextCase{"LevelId", "L9", false, ""}, TextCase{"Clear", "x", false, ""}));

TEST_F(DebugOptionsTest, TypedValuesReadAsText) {
  options->state = GameState::Won;
  options->skipped = true;
  options->timeScale = 0.5f;
  EXPECT_EQ(Row("GameState").GetText(), "Won");
  EXPECT_EQ(Row("GameState").enumNames(), (std::vector<std::string>{"Ready", "Playing", "Won"}));
  EXPECT_EQ(Row("Skipped").GetText(), "True");
  EXPECT_EQ(Row("TimeScale").GetText(), "0.5");
  EXPECT_EQ(Row("Level").GetText(), "3");
  EXPECT_TRUE(Row("LevelId").readOnly());
  EXPECT_FALSE(Row("Level").readOnly());
}

TEST_F(DebugOptionsTest, ChangesAreForwardedToThePanel) {
  // Announces a change by hand, as code that sets the field directly has to; SetFromText on the
  // next line does so itself.
  options->OnPropertyChanged("Level");
  Row("Skipped").SetFromText("True");
  EXPECT_EQ(changes, (std::vector<std::string>{"value:Sample:Level", "value:Sample:Skipped"}));
}

TEST_F(DebugOptionsTest, ActionsRunAndFailuresAreContained) {
  EXPECT_TRUE(Row("Clear").Invoke());
  EXPECT_EQ(options->cleared, 1);
  // Level holds a value and has nothing to run, so Invoke reports false.
  EXPECT_FALSE(Row("Level").Invoke());

  auto broken = std::make_shared<OptionContainer>("Broken");
  // Exceptions from callbacks stop at the option: a failed run returns false, a failed read gives
  // empty text, and both are logged with the option's name and the message.
  broken->AddAction("Throws", [] { throw std::runtime_error("no service"); });
  // The return type is spelled out because a body that only throws would be deduced as void, which
  // cannot serve as a getter of numbers.
  broken->AddInt("Unreadable", []() -> long long { throw std::runtime_error("gone"); }, [](long long) {});
  EXPECT_FALSE(broken->Find("Throws")->Invoke());
  EXPECT_EQ(broken->Find("Unreadable")->GetText(), "");
  EXPECT_TRUE(ctx.log().Has("Debug option 'Throws' failed to run: no service"));
  EXPECT_TRUE(ctx.log().Has("Debug option 'Unreadable' failed to read: gone"));
}
