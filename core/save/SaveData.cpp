/*
 * Keeps a vector of pairs and a map from key to vector position in step, so that lookups need no
 * scan while enumeration follows the vector.
 */
#include "core/save/SaveData.h"

namespace RuzaduVaved::SaveSystem {

const SaveData::Value* SaveData::Find(std::string_view key) const {
  auto it = index_.find(key);
  return it == index_.end() ? nullptr : &pairs_[it->second].second;
}

void SaveData::Set(std::string_view key, Value value) {
  auto it = index_.find(key);
  if (it != index_.end()) {
    pairs_[it->second].second = std::move(value);
    return;
  }
  index_.emplace(std::string(key), pairs_.size());
  pairs_.emplace_back(std::string(key), std::move(value));
}

bool SaveData::Remove(std::string_view key) {
  auto it = index_.find(key);
  if (it == index_.end()) return false;
  std::size_t at = it->second;
  index_.erase(it);
  pairs_.erase(pairs_.begin() + static_cast<std::ptrdiff_t>(at));
  // Erasing moves later pairs down one place: after removing position 1 of four, stored positions
  // 2 and 3 become 1 and 2.
  for (auto& [name, position] : index_) {
    if (position > at) --position;
  }
  return true;
}

void SaveData::Clear() {
  pairs_.clear();
  index_.clear();
}

}  // namespace RuzaduVaved::SaveSystem
