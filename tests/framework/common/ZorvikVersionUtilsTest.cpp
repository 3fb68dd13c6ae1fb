/*
 * Checks version comparison, splitting into integers and plain equality through tables of inputs.
 */
#include "framework/common/ZorvikVersionUtils.h"

#include <gtest/gtest.h>

namespace {

using RuzaduVaved::Framework::Common::ZorvikVersionUtils;

TEST(ZorvikVersionUtilsTest, CompareVersions) {
  struct Row {
    std::optional<std::string> a, b;
    int expected;
  };
  // Missing pieces count as 0 and pieces compare as numbers, so 1.10 beats 1.9. Text that is no
  // int, or too large for one, counts as 0. An empty or absent version compares as equal to the
  // other side.
  const Row rows[] = {
      {"1.2", "1.2.0", 0},         {"1.10", "1.9", 1},     {"2.0_internal", "2.0", 0}, {"1.a", "1.0", 0},
      {"", "3.0", 0},              {"3.0", "", 0},          {std::nullopt, "1.0", 0},  {"1.2", "1.3", -1},
      {"1.0.1", "1.0", 1},         {" 1 . 2 ", "1.2", 0},   {"1,000.0", "999.0", 1},    {"-1.0", "0.0", -1},
      {"99999999999.0", "0.0", 0}, {"1_internal_internal.5", "1.5", 0},
  };
  for (const auto& row : rows) {
    EXPECT_EQ(ZorvikVersionUtils::CompareVersions(row.a, row.b), row.expected)
        << row.a.value_or("<none>") << " vs " << row.b.value_or("<none>");
  }
}

TEST(ZorvikVersionUtilsTest, PiecesAndEquality) {
  auto pieces = ZorvikVersionUtils::VersionStringToInts("4.x.7");
  EXPECT_EQ(pieces, (std::vector<int>{4, 0, 7}));
  // An index outside the list reads as 0.
  EXPECT_EQ(ZorvikVersionUtils::VersionPiece(pieces, 3), 0);
  EXPECT_EQ(ZorvikVersionUtils::VersionPiece(pieces, -1), 0);
  EXPECT_TRUE(ZorvikVersionUtils::IsEqualVersion("1.2", "1.2"));
  // Equality compares the texts, unlike CompareVersions.
  EXPECT_FALSE(ZorvikVersionUtils::IsEqualVersion("1.2", "1.2.0"));
}

}  // namespace
