/*
 * Runs one of two commands on a settings asset: import feeds a sheet into it and writes it back,
 * validate reports on it. Both load the asset through LoadAsset and differ in how strict that load
 * is. The commands report through the engine log, which Run forwards to the caller's streams, so
 * the listener has to be in place before a command starts.
 */
#include "tools/settings-keys/SettingsKeysTool.h"
#include "BuildPaths.h"

#include <optional>

#include "engine/core/Log.h"
#include "engine/platform/AtomicFile.h"
#include "engine/platform/Files.h"
#include "framework/settings/ZorvikFrameworkSettings.h"

namespace tools {

using RuzaduVaved::Framework::Settings::ZorvikFrameworkSettings;

namespace {
// Prints the log while it lives.
class LogToStreams {
 public:
  // The listener keeps references to both streams, so they must outlive this object. The line
  // break is added only where it is missing: "done" and "done\n" both print as one line.
  LogToStreams(std::ostream& out, std::ostream& err)
      : id_(engine::Log::AddListener([&out, &err](const engine::LogEntry& e) {
          (e.level >= engine::LogLevel::Error ? err : out) << e.message << (e.message.ends_with('\n') ? "" : "\n");
        })) {}
  ~LogToStreams() { engine::Log::RemoveListener(id_); }
  // A copy would hold the same listener id and remove the listener while the other object still
  // needs it.
  LogToStreams(const LogToStreams&) = delete;
  LogToStreams& operator=(const LogToStreams&) = delete;

 private:
  std::uint64_t id_;
};

// The asset at `path`, or nothing (with the reason logged). `strict` refuses an asset with a
// member that does not fit, so that writing it back cannot lose that member.
std::optional<ZorvikFrameworkSettings> LoadAsset(const std::string& path, bool strict) {
  std::string error;
  auto text = engine::Files::ReadText(path, &error);
  if (!text) {
    engine::Log::Error("cannot read " + path + ": " + error);
    return std::nullopt;
  }
  ZorvikFrameworkSettings settings;
  std::vector<std::string> problems;
  bool read = settings.ReadJson(*text, problems);
  for (const auto& p : problems) engine::Log::Write(strict ? engine::LogLevel::Error : engine::LogLevel::Warning, path + ": " + p);
  // With one misfit member and a successful read, import gets nothing back and stops, while
  // validate gets the settings and goes on.
  if (!read || (strict && !problems.empty())) return std::nullopt;
  return settings;
}

// The write comes last, so a failed load or parse leaves the asset file as it was.
int Import(const std::string& sheetPath, const std::string& assetPath) {
  auto settings = LoadAsset(assetPath, true);
  if (!settings) return 1;
  // The read result is passed on as it is; a false return from ParseFromCsv ends the import before
  // the write.
  auto sheet = engine::Files::ReadText(sheetPath);
  if (!settings->ParseFromCsv(sheet)) return 1;
  std::string error = engine::AtomicFile::Write(assetPath, settings->WriteJson());
  if (!error.empty()) {
    engine::Log::Error("cannot write " + assetPath + ": " + error);
    return 1;
  }
  engine::Log::Info("wrote " + assetPath);
  return 0;
}

int Validate(const std::string& assetPath) {
  auto settings = LoadAsset(assetPath, false);
  if (!settings) return 1;
  settings->Validate();
  return 0;
}
}  // namespace

std::string SettingsKeysTool::DefaultAssetPath() { return std::string(DUZ_CONTENT_DIR) + "/ZorvikFrameworkSettings.json"; }

std::string SettingsKeysTool::Usage() {
  return "usage: settings-keys import SHEET.csv [ASSET.json]\n"
         "       settings-keys validate [ASSET.json]\n"
         "ASSET defaults to " + DefaultAssetPath() + "\n";
}

int SettingsKeysTool::Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  engine::Log::SetConsole(false);
  // Named so that it lives until Run returns; a temporary would remove its listener before the
  // command logs a line.
  LogToStreams print(out, err);
  if (args.size() >= 2 && args.size() <= 3 && args[0] == "import") {
    return Import(args[1], args.size() == 3 ? args[2] : DefaultAssetPath());
  }
  // The empty check must come before args[0] is read. One argument selects the default asset, two
  // name it, and three fall through to the usage text and exit code 2.
  if (!args.empty() && args.size() <= 2 && args[0] == "validate") {
    return Validate(args.size() == 2 ? args[1] : DefaultAssetPath());
  }
  err << Usage();
  return 2;
}

}  // namespace tools
