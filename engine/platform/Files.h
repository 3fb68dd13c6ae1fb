#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// File helpers over the operating system's calls. Nothing throws: reads give no value on
// failure (and the reason in `error` when one is passed), changes give an error text that
// is empty when they succeed.
class Files {
 public:
  static bool Exists(const std::string& path);
  // True only when the system says nothing is there; false when something is, and also when
  // that cannot be told (a folder on the way that cannot be searched), with the reason in
  // `error`.
  static bool Missing(const std::string& path, std::string* error = nullptr);
  static bool IsDirectory(const std::string& path);

  static std::optional<std::vector<std::uint8_t>> ReadBytes(const std::string& path, std::string* error = nullptr);
  static std::optional<std::string> ReadText(const std::string& path, std::string* error = nullptr);
  // Names (not paths) of the regular files in `folder`, sorted; empty when it cannot be read.
  static std::vector<std::string> List(const std::string& folder, std::string* error = nullptr);

  // Plain writes that create or truncate; see AtomicFile for files that must survive a crash.
  [[nodiscard]] static std::string WriteBytes(const std::string& path, std::span<const std::uint8_t> bytes);
  [[nodiscard]] static std::string WriteText(const std::string& path, std::string_view text);
  // Removes a file or an empty folder; one that is not there is no error.
  [[nodiscard]] static std::string Delete(const std::string& path);
  // Moves `from` to `to`, replacing a file already there, in one step.
  [[nodiscard]] static std::string Rename(const std::string& from, const std::string& to);
  // Moves `path` aside to `path` + `suffix`, or when that name is taken to the first free
  // `path` + `suffix` + ".N" (N from 1); never replaces anything. `movedTo` gets the name.
  static constexpr int kMaxAsideNames = 1000;
  [[nodiscard]] static std::string MoveAside(const std::string& path, std::string_view suffix, std::string& movedTo);
  // Creates the folder and its missing parents.
  [[nodiscard]] static std::string MakeFolders(const std::string& path);

  // `b` under `a`, always taken as relative: Join("a/", "/b") is "a/b".
  static std::string Join(std::string_view a, std::string_view b);
  // The file a chain of symbolic links at `path` ends at (which need not exist); `path`
  // itself when it is no link.
  static std::string FollowLinks(const std::string& path);
  // The folder part of `path`: "." when it has none.
  static std::string Parent(std::string_view path);
};

}  // namespace engine
