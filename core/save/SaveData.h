#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <variant>
#include <vector>

namespace RuzaduVaved::SaveSystem {

// The save store: text keys to typed values. It enumerates in insertion order; replacing a
// value keeps its place.
class SaveData {
 public:
  using Value = std::variant<bool, std::int32_t, float, double, std::string>;
  using Pair = std::pair<std::string, Value>;

  const Value* Find(std::string_view key) const;
  bool Contains(std::string_view key) const { return Find(key) != nullptr; }
  void Set(std::string_view key, Value value);
  // False when the key was not there.
  bool Remove(std::string_view key);
  void Clear();

  std::size_t Count() const { return pairs_.size(); }
  const std::vector<Pair>& Pairs() const { return pairs_; }

 private:
  struct KeyHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view key) const noexcept { return std::hash<std::string_view>{}(key); }
  };
  std::vector<Pair> pairs_;
  std::unordered_map<std::string, std::size_t, KeyHash, std::equal_to<>> index_;
};

}  // namespace RuzaduVaved::SaveSystem
