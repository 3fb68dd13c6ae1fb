#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace tools {

// The settings key tool. `import SHEET.csv [ASSET.json]` reads the key sheet into the settings
// asset and writes the asset back (atomically) when the sheet gave rows; `validate [ASSET.json]`
// prints the validator's report. ASSET defaults to the shipped content/ZorvikFrameworkSettings.json.
// Log lines go to `out` (errors to `err`). Exit codes: 0 done (a report, valid or not, is done),
// 1 the sheet gave no rows or the asset cannot be read or written, 2 bad arguments.
class SettingsKeysTool {
 public:
  static int Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
  static std::string DefaultAssetPath();
  static std::string Usage();
};

}  // namespace tools
