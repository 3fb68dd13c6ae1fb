#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/levels/StatsType.h"

namespace RuzaduVaved::LevelSystem {

// The career progress carried from one draft to the next: one integer per stat, kept in the
// order the stats were first written, saved as a JSON object of stat names and integers.
class RemainderStats {
 public:
  using Entry = std::pair<StatsType, std::int32_t>;

  // "" reads as an empty table; a text that is not such an object is logged and read as empty.
  static RemainderStats Parse(std::string_view text);
  // Without spaces: {"Fame":100,"Health":80}.
  std::string ToJson() const;

  std::optional<std::int32_t> Find(StatsType stat) const;
  // A stat missing from the table counts as 0.
  std::int32_t Get(StatsType stat) const { return Find(stat).value_or(0); }
  // Replaces the stat's value, or appends it.
  void Set(StatsType stat, std::int32_t value);

  const std::vector<Entry>& Entries() const { return entries; }
  bool empty() const { return entries.empty(); }

 private:
  std::vector<Entry> entries;
};

}  // namespace RuzaduVaved::LevelSystem
