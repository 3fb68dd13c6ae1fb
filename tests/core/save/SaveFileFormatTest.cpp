/*
 * Pins down the text form of the save store: the reader takes other layouts than the writer's,
 * refuses malformed input without touching the caller's data, and gives numbers back bit for bit.
 * Store and Pair assemble files by hand from a header, a declared count and a list of entries, so
 * that a test can get one detail wrong at a time. ExpectNumberText sends a value through the
 * writer and then the reader.
 */
#include "core/save/SaveFileFormat.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <string>
#include <type_traits>

namespace {

using RuzaduVaved::SaveSystem::SaveData;
using RuzaduVaved::SaveSystem::SaveFileFormat;

// The count is passed as text and apart from the content, so a test can declare 2 and supply one
// pair. The header already uses type numbers 0 and 1, so the first value type in the content has
// to be number 2.
std::string Store(const std::string& rlength, const std::string& content) {
  return "{\"$id\": 0, \"$type\": \"0|RuzaduVaved.SaveSystem.SaveService+SaveData\", \"comparer\": {\"$id\": 1, "
         "\"$type\": \"1|System.Collections.Generic.GenericEqualityComparer`1[[System.String]]\"}, \"$rlength\": " +
         rlength + ", \"$rcontent\": [" + content + "]}";
}

// The type goes in as given: "2|System.Int32" in quotes introduces number 2, and a bare 2 refers
// back to it. Key and value are not escaped here, so callers supply their own escapes or raw
// bytes.
std::string Pair(const std::string& key, const std::string& type, const std::string& value) {
  return "{\"$k\": \"" + key + "\", \"$v\": {\"$type\": " + type + ", " + value + "}}";
}

TEST(SaveFileFormat, ReadsWhatTheWriterWritesInAnyLayout) {
  SaveData data;
  std::string error;
  // The third key is written with escapes, its last character as the surrogate pair d83d de00. It
  // has to come back as UTF-8, the bytes C3 A9 and then F0 9F 98 80.
  std::string text = Store("3", Pair("a", "\"2|System.Int32\"", "7") + ", " + Pair("b", "2", "-8") + ", " +
                                    Pair("c\\u00e9\\ud83d\\ude00", "\"3|System.String\"", "\"x\\/y\""));
  ASSERT_TRUE(SaveFileFormat::Read(text, data, error)) << error;
  ASSERT_EQ(data.Count(), 3u);
  EXPECT_EQ(std::get<std::int32_t>(*data.Find("b")), -8);
  EXPECT_EQ(std::get<std::string>(*data.Find("c\xC3\xA9\xF0\x9F\x98\x80")), "x/y");

  SaveData again;
  ASSERT_TRUE(SaveFileFormat::Read(SaveFileFormat::Write(data), again, error)) << error;
  EXPECT_EQ(again.Pairs(), data.Pairs());
}

TEST(SaveFileFormat, RejectsWhatItDidNotWrite) {
  const std::string i32 = "\"2|System.Int32\"";
  // Several cases sit just past a limit: 2147483648 is one above the largest int32, and 1e39 is
  // above the float maximum of about 3.4e38. The truncated text ends after 120 characters, inside
  // the header's comparer type.
  const struct {
    const char* what;
    std::string text;
  } cases[] = {
      {"empty", ""},
      {"truncated", Store("1", Pair("a", i32, "1")).substr(0, 120)},
      {"trailing text", Store("0", "") + "}"},
      {"plain JSON", "{\"a\": 1}"},
      {"count does not match", Store("2", Pair("a", i32, "1"))},
      {"unknown value type", Store("1", Pair("a", "\"2|System.Decimal\"", "1"))},
      {"undefined type number", Store("1", Pair("a", "5", "1"))},
      {"type numbered out of order", Store("1", Pair("a", "\"7|System.Int32\"", "1"))},
      {"int out of range", Store("1", Pair("a", i32, "2147483648"))},
      {"fraction for an int", Store("1", Pair("a", i32, "1.5"))},
      {"float out of range", Store("1", Pair("a", "\"2|System.Single\"", "1e39"))},
      {"text for a bool", Store("1", Pair("a", "\"2|System.Boolean\"", "\"true\""))},
      {"named value", Store("1", Pair("a", i32, "\"n\": 1"))},
      {"key twice", Store("2", Pair("a", i32, "1") + ", " + Pair("a", "2", "2"))},
      {"raw control character", Store("1", Pair("a\x01", i32, "1"))},
      {"lone surrogate", Store("1", Pair("\\ud83d", i32, "1"))},
      {"nested too deep", std::string(100, '[') + std::string(100, ']')},
  };
  for (const auto& c : cases) {
    SaveData data;
    // The marker shows that a failed Read neither clears nor replaces what the caller already had.
    data.Set("kept", true);
    std::string error;
    EXPECT_FALSE(SaveFileFormat::Read(c.text, data, error)) << c.what;
    EXPECT_FALSE(error.empty()) << c.what;
    EXPECT_TRUE(data.Contains("kept")) << c.what;
  }
}

// The value's text in the file, and that the file reads back to the same bits.
template <class F>
void ExpectNumberText(F value, const char* text) {
  SCOPED_TRACE(text);
  EXPECT_EQ(SaveFileFormat::NumberText(value), text);
  SaveData data, back;
  data.Set("n", value);
  std::string error;
  ASSERT_TRUE(SaveFileFormat::Read(SaveFileFormat::Write(data), back, error)) << error;
  using Bits = std::conditional_t<sizeof(F) == 4, std::uint32_t, std::uint64_t>;
  // Compared as bits because == takes -0.0 and 0.0 for equal and would miss a lost sign.
  EXPECT_EQ(std::bit_cast<Bits>(std::get<F>(*back.Find("n"))), std::bit_cast<Bits>(value));
}

TEST(SaveFileFormat, FloatsTakeTheShorterOfPlainAndExponentText) {
  const struct {
    float f;
    const char* text;
  } floats[] = {
      {16777216.0f, "16777216"}, {0.1f, "0.1"},     {1e7f, "1E+07"},    {1234567.0f, "1234567"},
      {100.0f, "100"},           {1e10f, "1E+10"},  {1.5e-7f, "1.5E-07"}, {0.001f, "0.001"},
      {0.0001f, "1E-04"},        {-0.0f, "-0"},     {123456.7f, "123456.7"}, {3.4028235e38f, "3.4028235E+38"},
  };
  // 1e7 is 8 characters plain and 5 as 1E+07, so the exponent wins; 0.0001 loses 6 to 5 in the
  // same way. 0.001 and 1E-03 are both 5 long, and the tie goes to plain text.
  for (const auto& c : floats) ExpectNumberText(c.f, c.text);
  const struct {
    double d;
    const char* text;
  } doubles[] = {
      {1e15, "1E+15"},    {123456789012345.0, "123456789012345"}, {0.1 + 0.2, "0.30000000000000004"},
      {1234.5, "1234.5"}, {5e-324, "5E-324"},                     {1e100, "1E+100"},
      {9007199254740993.0, "9007199254740992"},
  };
  // 9007199254740993 is 2^53 + 1, which a double cannot hold, so the literal is already
  // 9007199254740992 before it is written.
  for (const auto& c : doubles) ExpectNumberText(c.d, c.text);
}

TEST(SaveFileFormat, AByteOrderMarkBeforeTheStoreIsSkipped) {
  SaveData data, back;
  data.Set("a", 1);
  std::string error;
  ASSERT_TRUE(SaveFileFormat::Read("\xEF\xBB\xBF" + SaveFileFormat::Write(data), back, error)) << error;
  EXPECT_EQ(back.Pairs(), data.Pairs());
  // Two of the mark's three bytes are not a mark, so they count as stray text before the store.
  EXPECT_FALSE(SaveFileFormat::Read("\xEF\xBB" + SaveFileFormat::Write(data), back, error));
}

}  // namespace
