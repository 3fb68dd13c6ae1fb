#pragma once

#include <optional>
#include <string>
#include <vector>

namespace RuzaduVaved::Framework::Common {

class TextAssetExtension {
 public:
  // The text cut at line feeds into rows and each row at commas into cells, without quoting or
  // escapes (a carriage return stays at the end of a row's last cell). An absent text logs
  // "CSV File is null." and gives no rows.
  static std::vector<std::vector<std::string>> CreateCsvMatrix(const std::optional<std::string>& textAsset);
};

}  // namespace RuzaduVaved::Framework::Common
