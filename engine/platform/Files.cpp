/*
 * Wraps POSIX file calls and std::filesystem so that a failed system call comes back as readable
 * text built by the two Failure helpers. Reads gather chunks into a buffer until the end of the
 * file and return it, or nullopt with the reason; writes loop until the whole buffer is taken.
 * MoveAside and FollowLinks build on the raw calls to move a file without overwriting and to
 * resolve links by hand, while Join and Parent work on text alone. Nothing is kept between calls.
 */
#include "engine/platform/Files.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace engine {

namespace {

// The error number comes in by value, so building the string here cannot disturb it. ENOENT for
// "a.txt" reads "cannot open a.txt: No such file or directory".
std::string Failure(std::string_view what, const std::string& path, int err) {
  std::string text(what);
  text += ' ';
  text += path;
  text += ": ";
  text += std::generic_category().message(err);
  return text;
}

std::string Failure(std::string_view what, const std::string& path, const std::error_code& ec) {
  return std::string(what) + ' ' + path + ": " + ec.message();
}

template <class Buffer>
std::optional<Buffer> ReadAll(const std::string& path, std::string* error) {
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    if (error) *error = Failure("cannot open", path, errno);
    return std::nullopt;
  }
  Buffer data;
  struct stat st {};
  // Opening a folder read-only succeeds, so folders are turned away here. If fstat itself fails,
  // nothing but the size hint is lost.
  if (::fstat(fd, &st) == 0) {
    if (S_ISDIR(st.st_mode)) {
      ::close(fd);
      if (error) *error = Failure("cannot read", path, EISDIR);
      return std::nullopt;
    }
    // The size is just a hint for the reservation; the loop below reads to the real end, so a file
    // that reports 0 or grows meanwhile is still read.
    if (st.st_size > 0) data.reserve(static_cast<std::size_t>(st.st_size));
  }
  char chunk[65536];
  for (;;) {
    ssize_t n = ::read(fd, chunk, sizeof chunk);
    if (n < 0) {
      if (errno == EINTR) continue;
      // Saved first because close may overwrite errno.
      int err = errno;
      ::close(fd);
      if (error) *error = Failure("cannot read", path, err);
      return std::nullopt;
    }
    if (n == 0) break;
    data.insert(data.end(), chunk, chunk + n);
  }
  ::close(fd);
  return data;
}

std::string WriteAll(const std::string& path, const void* data, std::size_t size) {
  // Old content is gone from this point, so a failure further down leaves an empty or partial
  // file.
  int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
  if (fd < 0) return Failure("cannot create", path, errno);
  const auto* p = static_cast<const char*>(data);
  while (size > 0) {
    ssize_t n = ::write(fd, p, size);
    if (n < 0) {
      if (errno == EINTR) continue;
      int err = errno;
      ::close(fd);
      return Failure("cannot write", path, err);
    }
    // write may take fewer bytes than offered, so the loop goes on from where it stopped.
    p += n;
    size -= static_cast<std::size_t>(n);
  }
  // Some file systems report a delayed write error first at close, so a failing close counts as a
  // failed write.
  if (::close(fd) != 0) return Failure("cannot write", path, errno);
  return {};
}

}  // namespace

bool Files::Exists(const std::string& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0;
}

bool Files::Missing(const std::string& path, std::string* error) {
  struct stat st {};
  if (::stat(path.c_str(), &st) == 0) return false;
  // stat follows links, so a link whose target is gone counts as missing.
  if (errno == ENOENT) return true;
  if (error) *error = Failure("cannot look at", path, errno);
  return false;
}

bool Files::IsDirectory(const std::string& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

std::optional<std::vector<std::uint8_t>> Files::ReadBytes(const std::string& path, std::string* error) {
  return ReadAll<std::vector<std::uint8_t>>(path, error);
}

std::optional<std::string> Files::ReadText(const std::string& path, std::string* error) {
  return ReadAll<std::string>(path, error);
}

std::vector<std::string> Files::List(const std::string& folder, std::string* error) {
  std::vector<std::string> names;
  std::error_code ec;
  std::filesystem::directory_iterator it(folder, ec);
  for (; !ec && it != std::filesystem::directory_iterator(); it.increment(ec)) {
    // Kept apart from `ec` so that an entry whose type cannot be read is skipped without ending
    // the listing.
    std::error_code typeError;
    if (it->is_regular_file(typeError)) names.push_back(it->path().filename().string());
  }
  if (ec) {
    if (error) *error = Failure("cannot list", folder, ec);
    names.clear();
    return names;
  }
  std::sort(names.begin(), names.end());
  return names;
}

std::string Files::WriteBytes(const std::string& path, std::span<const std::uint8_t> bytes) {
  return WriteAll(path, bytes.data(), bytes.size());
}

std::string Files::WriteText(const std::string& path, std::string_view text) {
  return WriteAll(path, text.data(), text.size());
}

std::string Files::Delete(const std::string& path) {
  if (::remove(path.c_str()) == 0 || errno == ENOENT) return {};
  return Failure("cannot delete", path, errno);
}

std::string Files::Rename(const std::string& from, const std::string& to) {
  if (::rename(from.c_str(), to.c_str()) == 0) return {};
  return Failure("cannot move", from + " to " + to, errno);
}

std::string Files::MoveAside(const std::string& path, std::string_view suffix, std::string& movedTo) {
  for (int n = 0; n <= kMaxAsideNames; ++n) {
    std::string to = path + std::string(suffix);
    if (n > 0) to += "." + std::to_string(n);
    // The check for a taken name and the move are one step here, so a file appearing in between is
    // not replaced. For "a" and ".bad" the names tried are "a.bad", "a.bad.1", "a.bad.2" and so
    // on.
    if (::renameat2(AT_FDCWD, path.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) {
      movedTo = to;
      return {};
    }
    int err = errno;
    if (err == EINVAL || err == ENOSYS) {
      // A file system without the no-replace rename: a hard link cannot replace either.
      if (::link(path.c_str(), to.c_str()) == 0) {
        // The file now has both names; removing the old one completes the move. If that fails, the
        // new name is taken back so the file stays where it was.
        if (::unlink(path.c_str()) != 0) {
          err = errno;
          ::unlink(to.c_str());
          return Failure("cannot move", path + " aside", err);
        }
        movedTo = to;
        return {};
      }
      // From here link's error decides: EEXIST tries the next name, as it does for the rename.
      err = errno;
    }
    if (err != EEXIST) return Failure("cannot move", path + " to " + to, err);
  }
  return Failure("cannot move", path + " aside", EEXIST);
}

std::string Files::MakeFolders(const std::string& path) {
  std::error_code ec;
  std::filesystem::create_directories(path, ec);
  if (ec) return Failure("cannot create folder", path, ec);
  if (!IsDirectory(path)) return Failure("cannot create folder", path, ENOTDIR);
  return {};
}

std::string Files::Join(std::string_view a, std::string_view b) {
  while (!b.empty() && b.front() == '/') b.remove_prefix(1);
  // The slashes are already stripped from `b`, so Join("", "/b") gives "b". A lone "/" as `a` is
  // kept, so Join("/", "b") gives "/b".
  if (a.empty()) return std::string(b);
  std::string out(a);
  if (b.empty()) return out;
  while (out.size() > 1 && out.back() == '/') out.pop_back();
  if (out.back() != '/') out += '/';
  out.append(b);
  return out;
}

std::string Files::FollowLinks(const std::string& path) {
  std::string current = path;
  // The system's own limit on links followed in one lookup.
  for (int hops = 0; hops < 40; ++hops) {
    struct stat st {};
    if (::lstat(current.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return current;
    // Some links report size 0, hence the fallback of 255. The extra byte tells a complete target
    // from one that was cut off: a full buffer means it may be cut.
    std::string target(static_cast<std::size_t>(st.st_size > 0 ? st.st_size : 255) + 1, '\0');
    ssize_t n = ::readlink(current.c_str(), target.data(), target.size());
    if (n < 0 || static_cast<std::size_t>(n) >= target.size()) return current;
    target.resize(static_cast<std::size_t>(n));
    // A relative target counts from the folder of the link: "d/l" pointing to "x" leads to "d/x".
    current = target.front() == '/' ? target : Join(Parent(current), target);
  }
  return current;
}

// Trailing slashes are dropped first, so "a/b/" gives "a"; "/a" and "/" both give "/".
std::string Files::Parent(std::string_view path) {
  while (path.size() > 1 && path.back() == '/') path.remove_suffix(1);
  std::size_t slash = path.rfind('/');
  if (slash == std::string_view::npos) return ".";
  if (slash == 0) return "/";
  return std::string(path.substr(0, slash));
}

}  // namespace engine
