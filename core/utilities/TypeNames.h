#pragma once

#include <concepts>
#include <string_view>

namespace RuzaduVaved {

// The game's log lines name types as the game's own namespaces spell them
// ("RuzaduVaved.LevelSystem.LevelService"). C++ cannot produce that text, so every type that
// appears in such a line states it as `static constexpr std::string_view kTypeName`.
template <class T>
concept NamedType = requires {
  { T::kTypeName } -> std::convertible_to<std::string_view>;
};

template <NamedType T>
constexpr std::string_view FullTypeName() {
  return T::kTypeName;
}

// The class name without its namespaces (and without the outer class of a nested one).
template <NamedType T>
constexpr std::string_view ShortTypeName() {
  std::string_view full = T::kTypeName;
  auto cut = full.find_last_of(".+");
  return cut == std::string_view::npos ? full : full.substr(cut + 1);
}

}  // namespace RuzaduVaved
