/*
 * Checks that escaping keeps printable UTF-8 as it is and turns control characters and malformed
 * bytes into \xNN, byte by byte.
 */
#include "engine/platform/PrintableText.h"

#include <gtest/gtest.h>

namespace {

using engine::PrintableText;

TEST(PrintableText, OnlyBytesThatAreNotWellFormedTextAreEscaped) {
  const struct {
    // A view with an explicit length lets a case hold a zero byte, where a C string would end.
    std::string_view raw;
    const char* shown;
  } cases[] = {
      {"plain text 123", "plain text 123"},
      {std::string_view("a\0b", 3), "a\\x00b"},
      {"tab\tnew\nline\r", "tab\\x09new\\x0Aline\\x0D"},
      {"\x7F", "\\x7F"},
      {"back\\slash", "back\\\\slash"},
      {"caf\xC3\xA9 \xF0\x9F\x98\x80", "caf\xC3\xA9 \xF0\x9F\x98\x80"},
      {"\xFF\xFE", "\\xFF\\xFE"},
      {"\xC3", "\\xC3"},              // cut short
      {"\xC0\xAF", "\\xC0\\xAF"},      // overlong
      {"\xED\xA0\x80", "\\xED\\xA0\\x80"},  // a surrogate
      {"\xC2\x85", "\\xC2\\x85"},      // a C1 control
      {"\xF4\x90\x80\x80", "\\xF4\\x90\\x80\\x80"},  // beyond U+10FFFF
  };
  // Labels a failure with the escaped form, since the raw bytes may not be printable.
  for (const auto& c : cases) EXPECT_EQ(PrintableText::Escape(c.raw), c.shown) << c.shown;
}

}  // namespace
