/*
 * Pins how numbered placeholders in a pattern are replaced by formatted arguments. One table sends
 * a fixed argument list through many patterns, and a second test varies the argument types.
 */
#include "engine/core/Format.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace {

using engine::Format;

// The index in a row's pattern picks the argument: "{5:N1}" takes -1234.5678 and gives -1,234.6.
// In "{0:{1}}" the outer braces stay as written but the inner placeholder is still filled, giving
// {0:2.5}.
TEST(Format, Placeholders) {
  struct Case {
    const char* pattern;
    const char* text;
  };
  // Arguments: 0 = 7, 1 = 2.5, 2 = "ab", 3 = true, 4 = 0.1f, 5 = -1234.5678, 6 = "Zoë"
  const Case cases[] = {
      {"", ""},
      {"no placeholders", "no placeholders"},
      {"{0}", "7"},
      {"{1} {0} {1}", "2.5 7 2.5"},
      {"{0:D3}", "007"},
      {"{5:F2}", "-1234.57"},
      {"{5:N1}", "-1,234.6"},
      {"{5:#,##0}", "-1,235"},
      {"{1:P0}", "250 %"},
      {"{4}", "0.1"},
      {"{3} {3:F2}", "True True"},
      {"{2:F2}", "ab"},
      {"[{0,4}]", "[   7]"},
      {"[{0,-4}]", "[7   ]"},
      {"[{1,-6:F2}]", "[2.50  ]"},
      {"[{2,1}]", "[ab]"},
      {"[{6,5}]", "[  Zoë]"},
      {"{{0}} {{{0}}}", "{0} {7}"},
      // left as written: out of range or malformed
      {"{7}", "{7}"},
      {"{99:F2}", "{99:F2}"},
      {"{-1}", "{-1}"},
      {"{x}", "{x}"},
      {"{}", "{}"},
      {"{0", "{0"},
      {"{0:F2", "{0:F2"},
      {"{0,}", "{0,}"},
      {"{0,abc}", "{0,abc}"},
      {"{0,99999}", "{0,99999}"},
      {"{0 }", "{0 }"},
      {"{0:{1}}", "{0:2.5}"},
      {"a } b", "a } b"},
      {"}", "}"},
      {"{", "{"},
      {"{{", "{"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Format::Apply(c.pattern, 7, 2.5, "ab", true, 0.1f, -1234.5678, "Zoë"), c.text)
        << "pattern \"" << c.pattern << '"';
  }
}

TEST(Format, ArgumentKinds) {
  std::string owned = "owned";
  const char* none = nullptr;
  // A null C string prints as nothing, hence the two bars side by side after c.
  EXPECT_EQ(Format::Apply("{0}|{1}|{2}|{3}|{4}", owned, std::string_view("view"), 'c', none, false),
            "owned|view|c||False");
  // The lowest int64 is written as a subtraction because 9223372036854775808 fits no signed 64-bit
  // literal.
  EXPECT_EQ(Format::Apply("{0} {1} {2}", std::int64_t{-9223372036854775807 - 1}, std::uint64_t{18446744073709551615ull},
                          static_cast<unsigned char>(200)),
            "-9223372036854775808 18446744073709551615 200");
  EXPECT_EQ(Format::Apply("{0} {1}", 0.1, 1e15), "0.1 1E+15");
  EXPECT_EQ(Format::Positional("{0}-{1}", {1, "x"}), "1-x");
  // With no arguments, index 0 is already out of range.
  EXPECT_EQ(Format::Apply("{0}"), "{0}");
}

}  // namespace
