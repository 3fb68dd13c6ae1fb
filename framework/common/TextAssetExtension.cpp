/*
 * Cuts CSV text into rows and cells with one splitter used at both levels.
 */
#include "framework/common/TextAssetExtension.h"

#include <string_view>

#include "engine/core/Log.h"

namespace RuzaduVaved::Framework::Common {

namespace {
// Empty parts are kept: "a,,b" gives "a", "" and "b", and an empty text gives one empty part. A
// line feed at the end of the text therefore adds a last row with a single empty cell.
std::vector<std::string> Split(std::string_view text, char separator) {
  std::vector<std::string> parts;
  while (true) {
    auto at = text.find(separator);
    // Without a further separator `at` is npos, and substr takes the whole rest.
    parts.emplace_back(text.substr(0, at));
    if (at == std::string_view::npos) return parts;
    text.remove_prefix(at + 1);
  }
}
}  // namespace

std::vector<std::vector<std::string>> TextAssetExtension::CreateCsvMatrix(const std::optional<std::string>& textAsset) {
  std::vector<std::vector<std::string>> matrix;
  if (!textAsset) {
    engine::Log::Error("CSV File is null.");
    return matrix;
  }
  for (const auto& row : Split(*textAsset, '\n')) matrix.push_back(Split(row, ','));
  return matrix;
}

}  // namespace RuzaduVaved::Framework::Common
