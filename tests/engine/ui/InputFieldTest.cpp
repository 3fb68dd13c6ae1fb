/*
 * Feeds taps, text and keys to one input field and checks its text, caret and events. The
 * fixture's handlers turn the field's three events into lines of one list, so their order can be
 * compared, and Take empties it between steps. An edit starts with a tap on the field, which Type
 * and Key depend on, as typing goes nowhere without focus.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/InputFeed.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/UiTestSupport.h"

using namespace engine;
using duz::test::UiTest;

namespace {

class InputFieldTest : public ::testing::Test {
 protected:
  std::vector<std::string> events;  // outlives the engine, whose teardown ends the edit
  UiTest ui;
  InputField* field = UiBuilder::CreateInputField("field", ui.root, "Name...", {300, 40});  // x 250..550

  InputFieldTest() {
    field->onValueChanged().Subscribe([this](const std::string& t) { events.push_back("changed " + t); });
    field->onEndEdit().Subscribe([this](const std::string& t) { events.push_back("end " + t); });
    field->onSubmit().Subscribe([this](const std::string& t) { events.push_back("submit " + t); });
  }
  void Type(std::string_view text) {
    // The whole string goes in before one frame, so the field reports one change for it.
    InputFeed::Text(text);
    ui.Frame();
  }
  void Key(KeyCode key) {
    // Press and release get a frame each, so a second Key with the same code counts as a new
    // press.
    InputFeed::KeyDown(key);
    ui.Frame();
    InputFeed::KeyUp(key);
    ui.Frame();
  }
  std::vector<std::string> Take() { return std::exchange(events, {}); }
};

}  // namespace

TEST_F(InputFieldTest, TapFocusesThenTypingEditsAtTheCaretAndReturnSubmits) {
  EXPECT_TRUE(field->placeholder()->gameObject()->activeSelf());
  ui.Tap({400, 300});
  ASSERT_TRUE(field->isFocused());
  Type("héllo");
  EXPECT_EQ(field->text(), "héllo");
  // The caret counts characters, not bytes: the word has five, though é takes two bytes in UTF-8.
  EXPECT_EQ(field->caretPosition(), 5);
  EXPECT_FALSE(field->placeholder()->gameObject()->activeSelf());
  EXPECT_EQ(field->textComponent()->text(), "héllo");

  Key(KeyCode::LeftArrow);
  Key(KeyCode::LeftArrow);
  Type("\b");  // backspace removes the 'l' before the caret
  EXPECT_EQ(field->text(), "hélo");
  Key(KeyCode::Home);
  Key(KeyCode::Delete);
  EXPECT_EQ(field->text(), "élo");
  Key(KeyCode::End);
  Type("!\n");
  EXPECT_FALSE(field->isFocused());
  // One change per frame of typing.
  EXPECT_EQ(Take(), (std::vector<std::string>{"changed héllo", "changed hélo", "changed élo", "changed élo!",
                                              "submit élo!", "end élo!"}));
}

TEST_F(InputFieldTest, EscapeRestoresTheTextAndTappingElsewhereEndsTheEdit) {
  field->SetText("keep");
  Take();
  ui.Tap({400, 300});
  Type("xyz");
  // Escape puts back the text from the start of the edit, and both that change and the end are
  // reported with it.
  Key(KeyCode::Escape);
  EXPECT_EQ(field->text(), "keep");
  EXPECT_FALSE(field->isFocused());

  ui.Tap({400, 300});
  Type("s");
  ui.Tap({50, 50});
  EXPECT_FALSE(field->isFocused());
  EXPECT_EQ(Take(), (std::vector<std::string>{"changed keepxyz", "changed keep", "end keep", "changed keeps",
                                              "end keeps"}));
  // While not editing, typing goes nowhere.
  Type("zzz");
  EXPECT_EQ(field->text(), "keeps");
}

TEST_F(InputFieldTest, TheCaretGoesWhereTheTextIsTapped) {
  field->SetText("abcdefgh");
  // The text starts 6 units in from the left edge (250); each character is 7 wide at size 14.
  ui.Tap({256 + 7 * 3 + 2, 300});
  EXPECT_EQ(field->caretPosition(), 3);
  // The tap goes to the nearer gap between characters: 2 into a character of 7 stays before it, 5
  // is past its middle and goes after.
  ui.Tap({256 + 7 * 3 + 5, 300});
  EXPECT_EQ(field->caretPosition(), 4);
  ui.Tap({540, 300});
  EXPECT_EQ(field->caretPosition(), 8);
  EXPECT_TRUE(field->caretVisible());
  ui.ctx.Seconds(0.7f);
  EXPECT_FALSE(field->caretVisible());
}

TEST_F(InputFieldTest, ContentTypesAndLimitsFilterWhatGoesIn) {
  struct Case {
    InputField::ContentType type;
    int limit;
    const char* typed;
    const char* kept;
    const char* shown;
  };
  // A limit of 0 means none. A minus is kept only in front, and a decimal keeps its first point; a
  // password changes what is shown, not the text.
  const Case cases[] = {
      {InputField::ContentType::Standard, 0, "a b!", "a b!", "a b!"},
      {InputField::ContentType::Standard, 3, "abcdef", "abc", "abc"},
      {InputField::ContentType::IntegerNumber, 0, "-12-a3.4", "-1234", "-1234"},
      {InputField::ContentType::DecimalNumber, 0, "1.2.3-x", "1.23", "1.23"},
      {InputField::ContentType::Alphanumeric, 0, "a_1 B?", "a1B", "a1B"},
      {InputField::ContentType::Password, 0, "pw12", "pw12", "****"},
  };
  for (const Case& c : cases) {
    field->SetText("");
    field->SetContentType(c.type);
    field->SetCharacterLimit(c.limit);
    ui.Tap({400, 300});
    Type(c.typed);
    EXPECT_EQ(field->text(), c.kept) << c.typed;
    EXPECT_EQ(field->textComponent()->text(), c.shown) << c.typed;
    // Ending the edit here leaves the field unfocused for the text set from code.
    ui.Tap({50, 50});
    // Set from code, the same rules apply.
    field->SetText(c.typed);
    EXPECT_EQ(field->text(), c.kept) << c.typed;
  }
  field->SetInteractable(false);
  ui.Tap({400, 300});
  EXPECT_FALSE(field->isFocused());
}
