#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <limits>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Random.h"

namespace RuzaduVaved {

// Random choices and walks over lists. Every random choice draws from the engine's global
// generator, one draw per choice, so a seeded generator repeats them. "The default value" is
// T{} (null, zero, the zero vector).
class IEnumerableExtensions {
 public:
  template <class T>
  using Predicate = std::type_identity_t<std::function<bool(const T&)>>;
  template <class T>
  using Weight = std::type_identity_t<std::function<int(const T&)>>;

  // A random item among those that pass (all of them without a predicate).
  template <class T>
  static T GetRandom(const std::vector<T>& list, const Predicate<T>& predicate = {}) {
    if (!predicate) return list.empty() ? T{} : list[Draw(list.size())];
    std::vector<const T*> kept;
    for (const T& item : list) {
      if (predicate(item)) kept.push_back(&item);
    }
    return kept.empty() ? T{} : *kept[Draw(kept.size())];
  }

  // Up to `trials` draws; the first not in `selectedList`, else the last draw.
  template <class T>
  static T GetRandomDistinct(const std::vector<T>& list, const std::vector<T>& selectedList, int trials = 50) {
    if (list.empty()) return T{};
    T draw{};
    for (int i = 0; i < trials; ++i) {
      draw = GetRandom(list);
      if (std::find(selectedList.begin(), selectedList.end(), draw) == selectedList.end()) return draw;
    }
    return draw;
  }

  // The index of the first item equal to a random passing item; -1 when none passes.
  template <class T>
  static int GetRandomIndex(const std::vector<T>& list, const Predicate<T>& predicate = {}) {
    bool any = !list.empty() && (!predicate || std::any_of(list.begin(), list.end(), predicate));
    if (!any) return -1;
    T item = GetRandom(list, predicate);
    return static_cast<int>(std::find(list.begin(), list.end(), item) - list.begin());
  }

  // Weighted choice: r is a random int in [0, total], the answer the first index whose running
  // sum reaches r (so the first item also wins at r = 0); -1 for no weights or when no running
  // sum reaches r.
  static int GetPriorityRandomIndex(const std::vector<int>& weights) {
    if (weights.empty()) return -1;
    std::int64_t total = 0;
    for (int w : weights) total += w;
    // The draw's upper end is total + 1; keep that inside the int range.
    total = std::clamp<std::int64_t>(total, std::numeric_limits<int>::min(), std::numeric_limits<int>::max() - 1);
    int r = engine::Random::Range(0, static_cast<int>(total) + 1);
    std::int64_t running = 0;
    for (std::size_t i = 0; i < weights.size(); ++i) {
      running += weights[i];
      if (running >= r) return static_cast<int>(i);
    }
    return -1;
  }

  template <class T>
  static T GetRandomPriority(const std::vector<T>& list, const Weight<T>& priorityPredicate) {
    std::vector<int> weights;
    weights.reserve(list.size());
    for (const T& item : list) weights.push_back(priorityPredicate(item));
    int index = GetPriorityRandomIndex(weights);
    return index < 0 ? T{} : list[static_cast<std::size_t>(index)];
  }
  template <class T>
  static T GetRandomPriority(const std::vector<T>& list, const Predicate<T>& selectPredicate,
                             const Weight<T>& priorityPredicate) {
    std::vector<T> selected;
    for (const T& item : list) {
      if (selectPredicate(item)) selected.push_back(item);
    }
    return GetRandomPriority(selected, priorityPredicate);
  }

  // Fisher-Yates from the end: count - 1 draws with the ranges count, count - 1, ..., 2.
  template <class List>
  static void Shuffle(List& list) {
    using std::swap;
    std::size_t n = list.size();
    while (n > 1) {
      std::size_t i = Draw(n);
      --n;
      swap(list[i], list[n]);
    }
  }

  // The item after the first one equal to `current`; with loop, the first item after the last.
  template <class T>
  static T GetNext(const std::vector<T>& source, const T& current, bool loop = false) {
    if (source.empty()) return T{};
    if (loop && source.back() == current) return source.front();
    auto it = std::find(source.begin(), source.end(), current);
    if (it == source.end() || it + 1 == source.end()) return T{};
    return *(it + 1);
  }

  // The item before the first one equal to `current` (the last item when `current` is not in
  // the list); with loop, the last item before the first.
  template <class T>
  static T GetPrevious(const std::vector<T>& source, const T& current, bool loop = false) {
    if (source.empty()) return T{};
    if (loop && source.front() == current) return source.back();
    auto it = std::find(source.begin(), source.end(), current);
    if (it == source.end()) return source.back();
    if (it == source.begin()) return T{};
    return *(it - 1);
  }

  template <class T>
  static std::vector<T> RemoveDuplicates(const std::vector<T>& list) {
    std::vector<T> out;
    for (const T& item : list) {
      if (std::find(out.begin(), out.end(), item) == out.end()) out.push_back(item);
    }
    return out;
  }

  template <class T>
  static std::vector<T> TakeLast(const std::vector<T>& source, int count) {
    if (count <= 0) return {};
    std::size_t n = std::min(source.size(), static_cast<std::size_t>(count));
    return std::vector<T>(source.end() - static_cast<std::ptrdiff_t>(n), source.end());
  }

  // The mean as a float; 0 for an empty list.
  template <class T>
    requires std::is_same_v<T, int> || std::is_same_v<T, float>
  static float Average(const std::vector<T>& source) {
    if (source.empty()) return 0.0f;
    double sum = 0.0;
    for (T v : source) sum += static_cast<double>(v);
    return static_cast<float>(sum) / static_cast<float>(source.size());
  }

  // `length` random floats in [minVal, maxVal]; ints in [minVal, maxVal). Nothing for a length
  // of 0 or less.
  static std::vector<float> RandomFloatIEnumerable(int length, float minVal, float maxVal) {
    std::vector<float> out;
    for (int i = 0; i < length; ++i) out.push_back(engine::Random::Range(minVal, maxVal));
    return out;
  }
  static std::vector<int> RandomIntIEnumerable(int length, int minVal, int maxVal) {
    std::vector<int> out;
    for (int i = 0; i < length; ++i) out.push_back(engine::Random::Range(minVal, maxVal));
    return out;
  }

 private:
  static std::size_t Draw(std::size_t count) {
    return static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(count)));
  }
};

}  // namespace RuzaduVaved
