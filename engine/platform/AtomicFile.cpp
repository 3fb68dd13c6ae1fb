/*
 * Writes a file by filling a temporary beside it and renaming that over the target. Both public
 * overloads pass their bytes to one routine, which opens, sets permissions, writes, syncs, closes,
 * renames and then syncs the folder, in that order. Failures come back as text built from the
 * errno of the step that failed.
 */
#include "engine/platform/AtomicFile.h"

#include <atomic>
#include <cerrno>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/platform/Files.h"

namespace engine {

namespace {

std::atomic<bool> failBeforeRename{false};
// Gives each attempt in this process its own name; the process id in the name separates processes.
std::atomic<std::uint64_t> temporaryCounter{0};

std::string Failure(std::string_view what, const std::string& path, int err) {
  return std::string(what) + ' ' + path + ": " + std::generic_category().message(err);
}

// Opens a temporary that did not exist before, in the target's folder so the rename stays
// on one file system.
int OpenTemporary(const std::string& path, unsigned mode, std::string& temporary, int& err) {
  // O_EXCL refuses a name that already exists, such as one left by an earlier process with the
  // same id, so the next counter value is tried.
  for (int attempt = 0; attempt < 100; ++attempt) {
    temporary = path + ".tmp." + std::to_string(::getpid()) + '.' + std::to_string(temporaryCounter++);
    int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, static_cast<mode_t>(mode));
    if (fd >= 0) return fd;
    if (errno != EEXIST && errno != EINTR) break;
  }
  err = errno;
  return -1;
}

// A write may take only part of the bytes, so the loop advances by what was taken. On false, errno
// still holds the cause.
bool WriteFully(int fd, const char* p, std::size_t size) {
  while (size > 0) {
    ssize_t n = ::write(fd, p, size);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    p += n;
    size -= static_cast<std::size_t>(n);
  }
  return true;
}

bool Sync(int fd) {
  while (::fsync(fd) != 0) {
    if (errno != EINTR) return false;
  }
  return true;
}

std::string WriteAtomically(const std::string& linkOrPath, const char* data, std::size_t size, unsigned mode) {
  // A link stays a link: the file it leads to is the one replaced.
  std::string path = Files::FollowLinks(linkOrPath);
  struct stat existing {};
  bool replacing = ::stat(path.c_str(), &existing) == 0 && S_ISREG(existing.st_mode);
  std::string temporary;
  int err = 0;
  // When replacing, the temporary starts with no permission bits, and fchmod sets the final ones
  // before any byte is written. The descriptor already open stays writable.
  int fd = OpenTemporary(path, replacing ? 0 : mode, temporary, err);
  if (fd < 0) return Failure("cannot create a temporary for", path, err);
  if (replacing) {
    // The old file's permission bits, narrowed by a mode the caller asks for.
    auto keep = static_cast<mode_t>(existing.st_mode & 07777);
    // An old 0644 with a requested 0600 becomes 0600; bits the old file lacked are not added.
    if (mode != AtomicFile::kDefaultMode) keep &= static_cast<mode_t>(mode);
    if (::fchmod(fd, keep) != 0) {
      err = errno;
      ::close(fd);
      ::unlink(temporary.c_str());
      return Failure("cannot set the permissions of a temporary for", path, err);
    }
  }

  auto abandon = [&](std::string_view what, int code) {
    ::unlink(temporary.c_str());
    return Failure(what, path, code);
  };
  if (!WriteFully(fd, data, size)) {
    // Saved at once, because close and unlink may overwrite errno.
    err = errno;
    ::close(fd);
    return abandon("cannot write", err);
  }
  // The bytes must reach the disk before the rename, or a crash could leave the target's name on
  // incomplete content.
  if (!Sync(fd)) {
    err = errno;
    ::close(fd);
    return abandon("cannot sync", err);
  }
  if (::close(fd) != 0) return abandon("cannot write", errno);
  if (failBeforeRename.load()) return abandon("simulated crash before replacing", EIO);
  if (::rename(temporary.c_str(), path.c_str()) != 0) return abandon("cannot replace", errno);

  // Makes the rename itself durable.
  std::string folder = Files::Parent(path);
  int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  // The target already holds the new bytes here, so the error concerns only whether the rename
  // survives a crash.
  if (dir < 0) return Failure("written, but cannot open its folder to sync", path, errno);
  // EINVAL means the file system cannot sync a folder, which counts as success.
  bool synced = Sync(dir) || errno == EINVAL;
  err = errno;
  ::close(dir);
  if (!synced) return Failure("written, but cannot sync its folder", path, err);
  return {};
}

}  // namespace

std::string AtomicFile::Write(const std::string& path, std::string_view bytes, unsigned mode) {
  return WriteAtomically(path, bytes.data(), bytes.size(), mode);
}

std::string AtomicFile::Write(const std::string& path, std::span<const std::uint8_t> bytes, unsigned mode) {
  return WriteAtomically(path, reinterpret_cast<const char*>(bytes.data()), bytes.size(), mode);
}

void AtomicFile::SetFailBeforeRenameForTests(bool fail) { failBeforeRename.store(fail); }

}  // namespace engine
