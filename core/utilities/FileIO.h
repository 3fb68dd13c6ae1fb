#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace RuzaduVaved::Utilities {

// Text files by path ('/' separates folders). Writes return false, with an error line in the
// log, when they fail.
class FileIO {
 public:
  static bool FolderExists(std::string_view path);
  static bool FileExists(std::string_view path);
  // Creates the folder and its missing parents.
  static bool CreateFolder(std::string_view path);
  static bool EnsureFolderExists(std::string_view path);
  // Replaces the file's content with the UTF-8 text.
  static bool WriteFile(std::string_view path, std::string_view body);
  // Each line followed by "\n".
  static bool WriteAllLines(std::string_view path, const std::vector<std::string>& lines);
  // None when the file does not exist (or cannot be read).
  static std::optional<std::string> ReadFile(std::string_view path);
  // The lines without their ends ("\n", "\r\n" or "\r"); empty when the file does not exist.
  static std::vector<std::string> ReadAllLines(std::string_view path);
  static bool Deletefile(std::string_view path);
};

}  // namespace RuzaduVaved::Utilities
