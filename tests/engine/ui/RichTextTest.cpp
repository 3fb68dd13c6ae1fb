/*
 * Checks the path from marked-up text to what a label shows: parsing into runs and links, breaking
 * into lines and placing glyphs, and the Text component that joins these steps. Expected widths
 * rest on the monospace estimate, 10 units a character and 24 a line at size 20. Registered styles
 * and the current font metrics are shared by all texts rather than held by one label, so the test
 * that swaps the metrics puts them back at its end.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/MonospaceTextMetrics.h"
#include "engine/ui/TextLayout.h"
#include "engine/ui/TextMetrics.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/UiTestSupport.h"

using namespace engine;
using duz::test::UiTest;

namespace {

// Writes a run in a fixed order, so that a whole parse can be compared as strings: bold 'Hi' at
// size 32 gives 'Hi' b 32. The size is cut to a whole number, and a negative link index means the
// run is in no link.
std::string Describe(const RichText::Run& r) {
  std::string s = "'" + r.text + "'";
  if (r.bold) s += " b";
  if (r.italic) s += " i";
  if (r.hasColor) s += " " + Color::ToHtmlStringRGBA(r.color);
  s += " " + std::to_string(static_cast<int>(r.size));
  if (r.link >= 0) s += " link" + std::to_string(r.link);
  return s;
}

// The default size is the base for relative sizes: 50% gives 10 and +4 gives 24.
std::vector<std::string> Runs(std::string_view text, float size = 20) {
  std::vector<std::string> out;
  for (const auto& r : RichText::Parse(text, size).runs) out.push_back(Describe(r));
  return out;
}

}  // namespace

TEST(RichText, ParsesTagsIntoRuns) {
  struct Case {
    const char* text;
    std::vector<std::string> runs;
  };
  // A percentage applies to the enclosing size, so 50% inside size 40 is 20, not 10. A three-digit
  // colour doubles its digits, and a colour given without alpha is opaque. Links are numbered in
  // order of appearance, with or without quotes. Text that is no valid tag stays in the run around
  // it, and a tag opened at the very end adds no empty run.
  const Case cases[] = {
      {"plain", {"'plain' 20"}},
      {"a<b>b</b>c", {"'a' 20", "'b' b 20", "'c' 20"}},
      {"<b><i>x</i></b>", {"'x' b i 20"}},
      {"<color=#FF000080>red</color> <color=blue>b</color>", {"'red' FF000080 20", "' ' 20", "'b' 0000FFFF 20"}},
      {"<color=#0F0>g</color>", {"'g' 00FF00FF 20"}},
      {"<size=30>big</size><size=50%>half</size><size=+4>more</size>", {"'big' 30", "'half' 10", "'more' 24"}},
      {"<size=40><size=50%>n</size></size>", {"'n' 20"}},
      {"<link=\"tos\">Terms</link> and <link=privacy>Privacy</link>",
       {"'Terms' 20 link0", "' and ' 20", "'Privacy' 20 link1"}},
      // Not tags: unknown names, bad values, closing tags with nothing open, a lone '<'.
      {"<u>x</u>", {"'<u>x</u>' 20"}},
      {"<color=#GG0000>x</color>", {"'<color=#GG0000>x</color>' 20"}},
      {"</b>x", {"'</b>x' 20"}},
      {"1 < 2 <b>", {"'1 < 2 ' 20"}},
      {"a <", {"'a <' 20"}},
  };
  for (const Case& c : cases) EXPECT_EQ(Runs(c.text), c.runs) << c.text;
}

TEST(RichText, StylesExpandIntoTheirTagsAndLinksKeepTheirText) {
  UiTest ui;
  // The style is an opening and a closing piece of markup, put in where the style tag opens and
  // closes.
  RichText::RegisterStyle("Title", "<size=32><b>", "</b></size>");
  EXPECT_EQ(Runs("<style=Title>Hi</style>!"), (std::vector<std::string>{"'Hi' b 32", "'!' 20"}));
  // An unknown style changes nothing.
  EXPECT_EQ(Runs("<style=Nope>Hi</style>"), (std::vector<std::string>{"'Hi' 20"}));
  auto parsed = RichText::Parse("Read <link=tos>the <b>terms</b></link>.", 20);
  ASSERT_EQ(parsed.links.size(), 1u);
  EXPECT_EQ(parsed.links[0].id, "tos");
  // The link spans two runs, plain and bold, and its text joins both.
  EXPECT_EQ(parsed.links[0].text, "the terms");
  EXPECT_EQ(parsed.PlainText(), "Read the terms.");
}

TEST(RichText, FindsTheLinkUnderAScreenPoint) {
  UiTest ui;
  // Monospace estimate: each character is 10 units wide at size 20, lines 24 apart.
  Text* text = UiBuilder::CreateText("t", ui.root, "Go to <link=tos>terms</link> or <link=>nothing</link>", 20,
                                     {400, 100});
  // Pinned to the screen's top-left corner, so that screen x equals the distance from the start of
  // the line.
  text->rectTransform()->SetAnchors({0, 1}, {0, 1});
  text->rectTransform()->SetPivot({0, 1});
  text->rectTransform()->SetAnchoredPosition({0, 0});
  float baselineBand = 600 - 12;  // inside the first line
  // "Go to " takes 6 characters, so the link covers x from 60 to 110.
  EXPECT_EQ(text->LinkIdAt({65, baselineBand}, nullptr), "tos");    // 't' of terms: characters 6..10
  EXPECT_EQ(text->LinkIdAt({105, baselineBand}, nullptr), "tos");   // last 's'
  EXPECT_EQ(text->FindLinkAt({115, baselineBand}, nullptr), -1);    // the space after
  EXPECT_EQ(text->FindLinkAt({25, baselineBand}, nullptr), -1);     // "Go to"
  // "Go to terms or " is 15 characters, so 150 is exactly the left edge of the second link and
  // still counts as inside. An empty id does not stop it from being a link.
  EXPECT_EQ(text->FindLinkAt({150, baselineBand}, nullptr), 1);     // the link with no id
  EXPECT_EQ(text->LinkIdAt({150, baselineBand}, nullptr), "");
  EXPECT_EQ(text->FindLinkAt({65, 600 - 40}, nullptr), -1);         // below the only line
}

TEST(Text, WrapsAtSpacesAlignsAndReportsPreferredSizes) {
  UiTest ui;
  Text* text = UiBuilder::CreateText("t", ui.root, "aaaa bbbb cc", 20, {100, 200});
  // The preferred width is that of the unwrapped text, though the box is only 100 wide.
  EXPECT_FLOAT_EQ(text->preferredWidth(), 120);  // 12 characters of 10
  const TextLayout& l = text->layout();
  ASSERT_EQ(l.lines().size(), 2u);
  // Ten characters fit. The space at which the line breaks is not counted in its width.
  EXPECT_FLOAT_EQ(l.lines()[0].width, 90);  // "aaaa bbbb"
  EXPECT_FLOAT_EQ(l.lines()[1].width, 20);  // "cc"
  EXPECT_FLOAT_EQ(text->preferredHeight(), 48);

  text->SetAlignment(TextAnchor::LowerRight);
  const TextLayout& r = text->layout();
  // Line positions are relative to the centred pivot: the right edge is at 50, and the bottom of
  // the 200 high box at -100, where the last line must rest.
  EXPECT_FLOAT_EQ(r.lines()[1].x, 50 - 20);
  EXPECT_FLOAT_EQ(r.lines()[1].top - r.lines()[1].height, -100);

  // A word longer than the line breaks between characters; newlines always break.
  text->SetText("abcdefghijkl\nx");
  // Twelve letters split into 10 and 2, and the line after the newline makes three.
  EXPECT_EQ(text->layout().lines().size(), 3u);
  text->SetWordWrapping(false);
  EXPECT_EQ(text->layout().lines().size(), 2u);
  EXPECT_FLOAT_EQ(text->preferredWidth(), 120);

  // Truncation keeps only the lines that fit.
  text->SetText("1\n2\n3\n4\n5\n6\n7\n8\n9");
  text->rectTransform()->SetSizeDelta({100, 50});
  // Two lines take 48 of the 50 units; a third would need 72.
  EXPECT_EQ(text->layout().lines().size(), 2u);
  text->SetVerticalOverflow(VerticalWrapMode::Overflow);
  EXPECT_EQ(text->layout().lines().size(), 9u);
}

TEST(Text, RichTextOffShowsTheTagsAndTheFontMetricsCanBeReplaced) {
  UiTest ui;
  Text* text = UiBuilder::CreateText("t", ui.root, "<b>x</b>", 20, {400, 100});
  EXPECT_FLOAT_EQ(text->preferredWidth(), 10);
  text->SetSupportRichText(false);
  // With rich text off, all 8 characters of the markup are shown and measured.
  EXPECT_FLOAT_EQ(text->preferredWidth(), 80);

  // Each character is as wide as the font size, 20 instead of 10, so widths double and a switch of
  // metrics is easy to see.
  struct Wide final : TextMetrics {
    float Advance(char32_t, float size, bool, bool) const override { return size; }
    float Ascent(float size) const override { return size; }
    float Descent(float) const override { return 0; }
    float LineHeight(float size) const override { return size; }
  };
  Text* fitted = UiBuilder::CreateText("fitted", ui.root, "abcd", 20, {10, 30});
  fitted->gameObject()->AddComponent<ContentSizeFitter>()->SetHorizontalFit(ContentSizeFitter::FitMode::PreferredSize);
  ui.Frame();
  EXPECT_FLOAT_EQ(fitted->rectTransform()->rect().width, 40);
  TextMetrics::SetCurrent(std::make_shared<Wide>());
  // The width was measured before with the old metrics, so a kept result must be dropped when the
  // metrics change.
  EXPECT_FLOAT_EQ(text->preferredWidth(), 160);
  // Layouts around texts follow at the next update.
  ui.Frame();
  EXPECT_FLOAT_EQ(fitted->rectTransform()->rect().width, 80);
  // Null goes back to the default metrics. Without this, later tests would measure with the wide
  // ones.
  TextMetrics::SetCurrent(nullptr);
  EXPECT_FLOAT_EQ(text->preferredWidth(), 80);
}

// A label keeps its parsed text and its layouts between changes and builds into them again: each
// result must be what a fresh parse and a fresh layout give, whatever the one before held.
TEST(RichText, ParsingAndLayingOutAgainIntoKeptStorageGivesAFreshResult) {
  UiTest ui;
  RichText::RegisterStyle("Title", "<size=32><b>", "</b></size>");
  // The order alternates long and short texts, with and without links, so that runs, links or
  // lines left over from the text before would show up.
  const char* texts[] = {
      "Read <link=tos>the <color=#ff0000>terms</color></link> and <size=30>more</size> words that wrap here",
      "short",
      "",
      "<color=red>all red</color>",
      "two\nlines\n\nand a long last line that wraps",
      "<style=Title>Hi</style> <i>there</i> <link=a>x</link><link=b>y</link>",
      "a<b></b>b",
      "Averyveryverylongwordwithoutanyspace then more",
  };
  MonospaceTextMetrics metrics;
  TextLayout::Settings settings;
  // Room for 12 characters a line at size 20 and for two lines, so the longer texts both wrap and
  // get truncated.
  settings.rect = Rect(0, 0, 120, 50);
  settings.wrap = true;
  settings.truncate = true;
  settings.baseSize = 20;
  for (bool rich : {true, false}) {
    // Declared outside the loop over the texts, so each text is built into what the one before
    // left behind.
    RichText::Parsed kept;
    TextLayout layout;
    for (const char* text : texts) {
      std::string what = std::string(text) + (rich ? " (rich)" : " (plain)");
      RichText::Parsed fresh = rich ? RichText::Parse(text, 20, false, true) : RichText::Plain(text, 20, false, true);
      if (rich) {
        RichText::Parse(text, 20, false, true, kept);
      } else {
        RichText::Plain(text, 20, false, true, kept);
      }
      // The sizes are asserted, not just expected, because the loop below indexes both lists.
      ASSERT_EQ(kept.runs.size(), fresh.runs.size()) << what;
      for (std::size_t i = 0; i < fresh.runs.size(); ++i) {
        const RichText::Run& k = kept.runs[i];
        const RichText::Run& f = fresh.runs[i];
        // Floats are compared exactly: the same input through the same steps must give the same
        // bits. The message cuts sizes to whole numbers, so two runs may read alike there and
        // still differ.
        EXPECT_TRUE(k.text == f.text && k.bold == f.bold && k.italic == f.italic && k.hasColor == f.hasColor &&
                    k.color == f.color && k.size == f.size && k.link == f.link)
            << what << ": run " << i << " " << Describe(k) << ", fresh " << Describe(f);
      }
      ASSERT_EQ(kept.links.size(), fresh.links.size()) << what;
      for (std::size_t i = 0; i < fresh.links.size(); ++i) {
        EXPECT_EQ(kept.links[i].id, fresh.links[i].id) << what;
        EXPECT_EQ(kept.links[i].text, fresh.links[i].text) << what;
      }

      // Going from truncated to full makes the kept layout grow, and the next text makes it shrink
      // again.
      for (bool truncate : {true, false}) {
        settings.truncate = truncate;
        TextLayout once;
        // The reference uses only fresh objects, while the other layout reuses both the kept parse
        // and its own storage.
        once.Build(fresh, settings, metrics);
        layout.Build(kept, settings, metrics);
        EXPECT_EQ(layout.width(), once.width()) << what;
        EXPECT_EQ(layout.height(), once.height()) << what;
        ASSERT_EQ(layout.lines().size(), once.lines().size()) << what;
        for (std::size_t i = 0; i < once.lines().size(); ++i) {
          const TextLayout::Line& a = layout.lines()[i];
          const TextLayout::Line& b = once.lines()[i];
          // Lines refer to glyphs and characters by index, so an index not reset between builds
          // would show here.
          EXPECT_TRUE(a.firstGlyph == b.firstGlyph && a.glyphCount == b.glyphCount && a.firstChar == b.firstChar &&
                      a.endChar == b.endChar && a.width == b.width && a.height == b.height && a.x == b.x &&
                      a.top == b.top && a.baseline == b.baseline)
              << what << ": line " << i;
        }
        ASSERT_EQ(layout.glyphs().size(), once.glyphs().size()) << what;
        for (std::size_t i = 0; i < once.glyphs().size(); ++i) {
          const TextLayout::Glyph& a = layout.glyphs()[i];
          const TextLayout::Glyph& b = once.glyphs()[i];
          EXPECT_TRUE(a.code == b.code && a.run == b.run && a.index == b.index && a.x == b.x && a.advance == b.advance)
              << what << ": glyph " << i;
        }
      }
    }
  }
}
