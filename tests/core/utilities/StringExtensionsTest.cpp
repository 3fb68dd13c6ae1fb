/*
 * Checks string helpers that wrap text in rich-text tags, strip white space and percent-encode
 * URLs. Text is handled as UTF-8, so several cases spell out raw bytes to show which sequences are
 * treated as characters and which pass through unchanged.
 */
#include "core/utilities/StringExtensions.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/utilities/FlatUIColors.h"

namespace {

using RuzaduVaved::StringExtensions;

TEST(StringExtensions, RichTextWrappers) {
  EXPECT_EQ(StringExtensions::ToColor("Init", RuzaduVaved::Utilities::FlatUIColors::Turquoise),
            "<color=#1ABC9CFF>Init</color>");
  // Channels are scaled to 255 and rounded: 0.5 gives 127.5, written as 80 in hex. A zero alpha is
  // still written out.
  EXPECT_EQ(StringExtensions::ToColor("x", engine::Color(1.0f, 0.5f, 0.0f, 0.0f)), "<color=#FF800000>x</color>");
  EXPECT_EQ(StringExtensions::ToColor("x", "red"), "<color=red>x</color>");
  EXPECT_EQ(StringExtensions::ToColor("x", "#00FF00"), "<color=#00FF00>x</color>");
  EXPECT_EQ(StringExtensions::ToBold("x"), "<b>x</b>");
  EXPECT_EQ(StringExtensions::ToItalic("x"), "<i>x</i>");
  EXPECT_EQ(StringExtensions::ToSize("x", 40), "<size=40>x</size>");
}

TEST(StringExtensions, RemovesEveryWhiteSpaceCharacter) {
  EXPECT_EQ(StringExtensions::RemoveAllWhiteSpaces(" Gold \t Hat\r\n\v\f1 "), "GoldHat1");
  // No-break space, en quad, line separator and ideographic space go; other letters stay.
  EXPECT_EQ(StringExtensions::RemoveAllWhiteSpaces("a\xC2\xA0" "b\xE2\x80\x80" "c\xE2\x80\xA8" "d\xE3\x80\x80" "\xC3\xA9"),
            "abcd\xC3\xA9");
  // A zero-width space is not white space.
  EXPECT_EQ(StringExtensions::RemoveAllWhiteSpaces("a\xE2\x80\x8B" "b"), "a\xE2\x80\x8B" "b");
  // FF cannot occur in valid UTF-8. The byte is kept and scanning goes on to remove the space
  // after it.
  EXPECT_EQ(StringExtensions::RemoveAllWhiteSpaces("\xFF x"), "\xFFx");
}

TEST(StringExtensions, EscapeURL) {
  // Escaping works byte by byte with lower-case hex, so the two-byte letter becomes two escapes. A
  // space turns into %20, not a plus sign, and a literal plus must be escaped.
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"", ""},
      {"a b", "a%20b"},
      {"a+b", "a%2bb"},
      {"AZaz09-_.*()~", "AZaz09-_.*()~"},
      {"@&;:<>=?\"'/\\!#%+$,{}|^[]`", "%40%26%3b%3a%3c%3e%3d%3f%22%27%2f%5c%21%23%25%2b%24%2c%7b%7d%7c%5e%5b%5d%60"},
      {"\t\x7F", "%09%7f"},
      {"\xC3\xA9", "%c3%a9"},
  };
  for (const auto& [text, escaped] : cases) EXPECT_EQ(StringExtensions::EscapeURL(text), escaped) << text;
}

}  // namespace
