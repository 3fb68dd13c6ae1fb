/*
 * Holds callbacks until the engine's unscaled time reaches their due time, then runs them from a
 * hook in the input phase. The public functions forward to a module of the current engine, which
 * keeps an ordered map for running and an index by id for cancelling. Both containers must change
 * together.
 */
#include "engine/platform/CallbackQueue.h"

#include <cmath>
#include <limits>
#include <map>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Guarded.h"

namespace engine {

namespace {

class CallbackQueueState final : public EngineModule {
 public:
  explicit CallbackQueueState(Engine& engine) : engine_(engine) {
    // First in the frame, before input: where a phone's main-thread dispatcher would run them.
    engine.AddHook(
        Phase::Input, [this] { RunDue(); }, std::numeric_limits<int>::min());
  }

  CallbackQueue::Id Post(double delay, std::function<void()> fn) {
    // Real ids start at 1, so 0 cannot be mistaken for one.
    if (std::isnan(delay) || std::isinf(delay)) return 0;
    double due = engine_.time().unscaledTime + std::max(delay, 0.0);
    CallbackQueue::Id id = nextId_++;
    entries_.emplace(Key{due, id}, std::move(fn));
    dueOf_.emplace(id, due);
    return id;
  }

  bool Cancel(CallbackQueue::Id id) {
    auto it = dueOf_.find(id);
    if (it == dueOf_.end()) return false;
    // The ordered map is keyed by due time and id, so the stored due time is needed to find the
    // entry.
    entries_.erase(Key{it->second, id});
    dueOf_.erase(it);
    return true;
  }

  std::size_t pending() const { return entries_.size(); }

 private:
  using Key = std::pair<double, CallbackQueue::Id>;

  void RunDue() {
    double now = engine_.time().unscaledTime;
    // Taken before any runs, so answers queued by these wait for the next frame.
    batch_.clear();
    for (auto& entry : entries_) {
      // Entries are sorted by due time, so the first one still in the future ends the scan.
      if (entry.first.first > now) break;
      batch_.push_back(entry.first);
    }
    for (const Key& key : batch_) {
      auto it = entries_.find(key);
      if (it == entries_.end()) continue;  // cancelled by an earlier answer
      // Moved out and erased before the call, so the callback may post or cancel freely, and
      // cancelling its own id returns false.
      std::function<void()> fn = std::move(it->second);
      entries_.erase(it);
      dueOf_.erase(key.second);
      CallGuarded(typeid(CallbackQueue), "callback", fn);
    }
  }

  Engine& engine_;
  // Equal due times fall back to the id, which grows with each post and so keeps queue order.
  std::map<Key, std::function<void()>> entries_;
  std::unordered_map<CallbackQueue::Id, double> dueOf_;
  std::vector<Key> batch_;
  CallbackQueue::Id nextId_ = 1;
};

CallbackQueueState& State() { return Engine::current().Module<CallbackQueueState>(); }

}  // namespace

CallbackQueue::Id CallbackQueue::Post(double delaySeconds, std::function<void()> fn) {
  return State().Post(delaySeconds, std::move(fn));
}

bool CallbackQueue::Cancel(Id id) { return State().Cancel(id); }

std::size_t CallbackQueue::pending() { return State().pending(); }

}  // namespace engine
