/*
 * Turns the key sheet's text into typed rows, keeping their order, which later decides which of
 * several matching rows wins.
 */
#include "framework/settings/ZorvikCsvParser.h"

#include "engine/core/Log.h"
#include "framework/common/TextAssetExtension.h"
#include "framework/common/TextHelpers.h"

namespace RuzaduVaved::Framework::Settings {

using Common::TextHelpers;

std::vector<GameKeysData> ZorvikCsvParser::Parse(const std::optional<std::string>& textAsset) {
  auto matrix = Common::TextAssetExtension::CreateCsvMatrix(textAsset);
  std::vector<GameKeysData> rows;
  for (std::size_t r = 1; r < matrix.size(); ++r) {
    const auto& cells = matrix[r];
    bool blank = true;
    // Testing for blanks before counting cells keeps short blank lines from raising the warning
    // below.
    for (const auto& cell : cells) blank = blank && TextHelpers::Trim(cell).empty();
    if (blank) continue;
    if (cells.size() < 4) {
      // The index counts from 0, so the first row after the heading, matrix[1], is reported as row
      // 2.
      engine::Log::Warning("CSV row " + std::to_string(r + 1) + " has fewer than four cells and is skipped.");
      continue;
    }
    GameKeysData row;
    row.Type = cells[0];
    row.Data = cells[1];
    row.Platform = TextHelpers::Contains(cells[2], "Android") ? engine::RuntimePlatform::Android
                                                              : engine::RuntimePlatform::IPhonePlayer;
    row.Value = std::string(TextHelpers::TrimChar(cells[3], '\r'));
    rows.push_back(std::move(row));
  }
  return rows;
}

}  // namespace RuzaduVaved::Framework::Settings
