#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

// The folder where the game keeps what must outlast a run (preferences, saves, records):
// the --data-dir override, else $XDG_DATA_HOME/duzuvorodurid, else
// $HOME/.local/share/duzuvorodurid (with no home at all, duzuvorodurid-data in the working
// folder). Paths are made absolute.
class DataFolder {
 public:
  static constexpr std::string_view kFolderName = "duzuvorodurid";

  // Where the folder is, without touching the disk.
  static std::string Resolve(const std::optional<std::string>& override);
  // Resolves and creates the folder, checks that files can be made in it, and makes it
  // Application::persistentDataPath(). Returns it; `error` says why it cannot be used, and is
  // empty when it can.
  static std::string Initialize(std::optional<std::string> override, std::string& error);
  // The same, logging the error.
  static std::string Initialize(std::optional<std::string> override);
  // `relative` inside the current data folder.
  static std::string Path(std::string_view relative);
};

}  // namespace engine
