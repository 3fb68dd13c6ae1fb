#pragma once

#include <vector>

#include "framework/common/ZorvikParser.h"
#include "framework/settings/GameKeysData.h"

namespace RuzaduVaved::Framework::Settings {

// Reads the key sheet (columns Type, Data, Platform, Value; the first row is the heading). Blank
// rows are skipped; rows with fewer than four cells are skipped with a warning. Platform is Android
// when its cell contains "Android", the iPhone otherwise; carriage returns leave both ends of Value.
class ZorvikCsvParser : public Common::ZorvikParser<std::vector<GameKeysData>> {
 public:
  std::vector<GameKeysData> Parse(const std::optional<std::string>& textAsset) override;
};

}  // namespace RuzaduVaved::Framework::Settings
