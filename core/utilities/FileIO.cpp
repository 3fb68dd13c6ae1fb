/*
 * Puts string views and plain results in front of the engine's file calls, which report failure as
 * an error text. Creating, writing and deleting pass that text through one helper that logs it and
 * turns it into a bool. The line-based methods build on the whole-text ones, so a file is held in
 * memory completely.
 */
#include "core/utilities/FileIO.h"

#include "engine/core/Log.h"
#include "engine/platform/Files.h"

namespace RuzaduVaved::Utilities {

namespace {

// An empty error text means success and logs nothing.
bool Report(std::string_view what, std::string_view path, const std::string& error) {
  if (error.empty()) return true;
  engine::Log::Error("FileIO: " + std::string(what) + " " + std::string(path) + " failed: " + error);
  return false;
}

}  // namespace

bool FileIO::FolderExists(std::string_view path) { return engine::Files::IsDirectory(std::string(path)); }

bool FileIO::FileExists(std::string_view path) {
  std::string p(path);
  return engine::Files::Exists(p) && !engine::Files::IsDirectory(p);
}

bool FileIO::CreateFolder(std::string_view path) {
  return Report("creating", path, engine::Files::MakeFolders(std::string(path)));
}

bool FileIO::EnsureFolderExists(std::string_view path) { return FolderExists(path) || CreateFolder(path); }

bool FileIO::WriteFile(std::string_view path, std::string_view body) {
  return Report("writing", path, engine::Files::WriteText(std::string(path), body));
}

bool FileIO::WriteAllLines(std::string_view path, const std::vector<std::string>& lines) {
  std::string body;
  for (const std::string& line : lines) {
    body += line;
    body += '\n';
  }
  return WriteFile(path, body);
}

std::optional<std::string> FileIO::ReadFile(std::string_view path) {
  if (!FileExists(path)) return std::nullopt;
  auto text = engine::Files::ReadText(std::string(path));
  // A byte-order mark is not part of the text.
  if (text && text->starts_with("\xEF\xBB\xBF")) text->erase(0, 3);
  return text;
}

std::vector<std::string> FileIO::ReadAllLines(std::string_view path) {
  std::vector<std::string> lines;
  auto text = ReadFile(path);
  if (!text) return lines;
  std::string current;
  for (std::size_t i = 0; i < text->size(); ++i) {
    char c = (*text)[i];
    if (c == '\n' || c == '\r') {
      lines.push_back(std::move(current));
      // A moved-from string has no guaranteed content, so it is cleared before the next line is
      // gathered.
      current.clear();
      // Skips the second half of a "\r\n" pair, which would otherwise add an empty line:
      // "a\r\n\nb" gives "a", "" and "b".
      if (c == '\r' && i + 1 < text->size() && (*text)[i + 1] == '\n') ++i;
    } else {
      current += c;
    }
  }
  // Only an unfinished last line is added here, so text ending in a line break yields no extra
  // empty line.
  if (!current.empty()) lines.push_back(std::move(current));
  return lines;
}

bool FileIO::Deletefile(std::string_view path) {
  // A missing file counts as deleted; a folder is left alone and also gives true.
  if (!FileExists(path)) return true;
  return Report("deleting", path, engine::Files::Delete(std::string(path)));
}

}  // namespace RuzaduVaved::Utilities
