#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace engine {

// Replaces a file so that a crash at any moment leaves either the old or the new content:
// the bytes go to a fresh temporary next to it, are synced, renamed over the target, and
// the folder is synced. Returns an error text, empty on success; on failure the old file
// is untouched and the temporary is gone. A new file gets `mode` less the process umask
// from its first byte on (0600 keeps a credential private to the user); a replaced file keeps
// its permission bits (narrowed by `mode` when one is given). A symbolic link at `path` is
// kept and the file it leads to is replaced.
class AtomicFile {
 public:
  static constexpr unsigned kDefaultMode = 0666;

  [[nodiscard]] static std::string Write(const std::string& path, std::string_view bytes,
                                         unsigned mode = kDefaultMode);
  [[nodiscard]] static std::string Write(const std::string& path, std::span<const std::uint8_t> bytes,
                                         unsigned mode = kDefaultMode);

  // Tests only: every write fails after its temporary is complete, before the rename,
  // as a crash at that point would.
  static void SetFailBeforeRenameForTests(bool fail);
};

}  // namespace engine
