/*
 * Chooses the folder for lasting data, prepares it and publishes it as the application's
 * persistent data path. Resolving only computes a path; initializing also creates the folder and
 * tests it with a real file. Later path lookups join onto the published path, so initialization
 * has to come first.
 */
#include "engine/platform/DataFolder.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>
#include <vector>

#include <fcntl.h>
#include <pwd.h>
#include <unistd.h>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/platform/Files.h"

namespace engine {

namespace {

// Normalizes by text alone, without following links: "/a/b/../c/" becomes "/a/c". The root keeps
// its slash.
std::string Absolute(const std::string& path) {
  std::error_code ec;
  std::filesystem::path p = std::filesystem::absolute(path, ec);
  if (ec) p = path;
  std::string out = p.lexically_normal().string();
  while (out.size() > 1 && out.back() == '/') out.pop_back();
  return out;
}

// Prefers a non-empty HOME, then the user's password entry; returns an empty string when neither
// gives a folder.
std::string HomeFolder() {
  const char* home = std::getenv("HOME");
  if (home && *home) return home;
  long size = ::sysconf(_SC_GETPW_R_SIZE_MAX);
  // sysconf returns -1 when it has no limit to report, hence the fallback size.
  std::vector<char> buffer(size > 0 ? static_cast<std::size_t>(size) : 16384);
  passwd entry{};
  passwd* found = nullptr;
  // getpwuid_r also returns 0 when the user has no entry, so the result pointer must be checked
  // too.
  if (::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found && found->pw_dir &&
      *found->pw_dir) {
    return found->pw_dir;
  }
  return {};
}

}  // namespace

std::string DataFolder::Resolve(const std::optional<std::string>& override) {
  // An empty override counts as none.
  if (override && !override->empty()) return Absolute(*override);
  // The base directory rules say a relative XDG_DATA_HOME is to be ignored.
  const char* xdg = std::getenv("XDG_DATA_HOME");
  if (xdg && xdg[0] == '/') return Absolute(Files::Join(xdg, kFolderName));
  std::string home = HomeFolder();
  if (!home.empty()) return Absolute(Files::Join(Files::Join(home, ".local/share"), kFolderName));
  return Absolute(std::string(kFolderName) + "-data");
}

std::string DataFolder::Initialize(std::optional<std::string> override, std::string& error) {
  std::string folder = Resolve(override);
  error = Files::MakeFolders(folder);
  if (error.empty()) {
    // Permission bits alone do not tell (a read-only mount, or root): make a file and remove it.
    std::string probe = Files::Join(folder, ".write-test." + std::to_string(::getpid()));
    // The process id in the name keeps two running copies from colliding on the probe.
    int fd = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0) {
      error = "cannot create files in " + folder + ": " + std::generic_category().message(errno);
    } else {
      ::close(fd);
      ::unlink(probe.c_str());
    }
  }
  // Published even when the check failed, so lookups still have a folder; the caller learns of the
  // problem from the error text.
  Application::SetPersistentDataPath(folder);
  return folder;
}

std::string DataFolder::Initialize(std::optional<std::string> override) {
  std::string error;
  std::string folder = Initialize(std::move(override), error);
  if (!error.empty()) Log::Error("Data folder: " + error);
  return folder;
}

std::string DataFolder::Path(std::string_view relative) {
  return Files::Join(Application::persistentDataPath(), relative);
}

}  // namespace engine
