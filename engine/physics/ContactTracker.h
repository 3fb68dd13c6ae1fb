#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

namespace engine {

enum class ContactPhase { Enter, Stay, Exit };

// Turns the touching pairs of each physics step into enter, stay and exit events. Pairs are
// kept in creation order of their colliders, so the events of a step come in a stable order.
// C is the collider type, P a contact point, V the impulse vector.
template <class C, class P, class V>
class ContactTracker {
 public:
  struct Pair {
    C* a = nullptr;  // the collider created first
    C* b = nullptr;
    std::uint64_t sa = 0;
    std::uint64_t sb = 0;
    bool trigger = false;
    std::uint32_t first = 0;  // contact points of this step, as seen from a
    std::uint32_t count = 0;
    V impulse{};  // on a
  };
  struct Event {
    ContactPhase phase;
    Pair pair;
  };

  void Begin() {
    current_.clear();
    points_.clear();
  }
  std::vector<P>& points() { return points_; }
  const std::vector<P>& points() const { return points_; }
  // `pair.a` must be the collider created first (see Orders).
  void Add(const Pair& pair) { current_.push_back(pair); }
  static bool Orders(const C* a, const C* b) { return a->creationSequence() < b->creationSequence(); }

  // The events of this step, in pair order, exits last.
  void End(std::vector<Event>& events) {
    events.clear();
    auto less = [](const Pair& x, const Pair& y) { return Less(x, y); };
    if (!std::is_sorted(current_.begin(), current_.end(), less)) std::sort(current_.begin(), current_.end(), less);
    std::size_t i = 0, j = 0;
    std::vector<Pair>& prev = previous_;
    while (i < current_.size() || j < prev.size()) {
      if (j == prev.size() || (i < current_.size() && Less(current_[i], prev[j]))) {
        events.push_back({ContactPhase::Enter, current_[i++]});
      } else if (i == current_.size() || Less(prev[j], current_[i])) {
        exits_.push_back(prev[j++]);
      } else {
        events.push_back({ContactPhase::Stay, current_[i++]});
        ++j;
      }
    }
    for (const Pair& p : exits_) events.push_back({ContactPhase::Exit, Pair{p.a, p.b, p.sa, p.sb, p.trigger, 0, 0, V{}}});
    exits_.clear();
    previous_.swap(current_);
  }

  // Forgets every pair, without exits.
  void Reset() {
    previous_.clear();
    points_.clear();
  }

  // Forgets every pair of a collider that leaves the simulation; it gets no exit.
  void Remove(const C* c) {
    std::erase_if(previous_, [c](const Pair& p) { return p.a == c || p.b == c; });
  }

 private:
  static bool Less(const Pair& x, const Pair& y) { return x.sa != y.sa ? x.sa < y.sa : x.sb < y.sb; }

  std::vector<Pair> current_;
  std::vector<Pair> previous_;
  std::vector<Pair> exits_;
  std::vector<P> points_;
};

}  // namespace engine
