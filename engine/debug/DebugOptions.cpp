/*
 * Keeps the current engine's list of option containers and merges their events into one Changed
 * event. Adding a container subscribes to its two events and forwards them with the container
 * attached, so a panel needs only one subscription. Categories and Rows are built afresh from the
 * containers on each call, so they reflect the latest Set... calls even though those raise
 * nothing.
 */
#include "engine/debug/DebugOptions.h"

#include <algorithm>

#include "engine/core/Engine.h"

namespace engine {

namespace {

// Members are destroyed in reverse order, so both subscriptions go before the container whose
// events they refer to.
struct Registered {
  std::shared_ptr<OptionContainer> container;
  ScopedSubscription values;
  ScopedSubscription options;
};

struct DebugOptionsState : EngineModule {
  explicit DebugOptionsState(Engine&) {}
  std::vector<Registered> containers;
  Event<DebugOptionsChange, OptionContainer*, const std::string&> changed;

  auto Find(const OptionContainer* c) {
    return std::find_if(containers.begin(), containers.end(), [c](const Registered& r) { return r.container.get() == c; });
  }
};

DebugOptionsState& State() { return Engine::current().Module<DebugOptionsState>(); }

const std::string kNoName;

}  // namespace

bool DebugOptions::AddContainer(std::shared_ptr<OptionContainer> container) {
  DebugOptionsState& s = State();
  if (!container || s.Find(container.get()) != s.containers.end()) return false;
  // The handlers below capture this plain pointer. A shared_ptr held by the container's own events
  // would keep the container alive forever.
  OptionContainer* raw = container.get();
  Registered r;
  r.container = std::move(container);
  r.values = raw->PropertyChanged.Subscribe(
      [&s, raw](const std::string& name) { s.changed.Raise(DebugOptionsChange::ValueChanged, raw, name); });
  r.options = raw->OptionsChanged.Subscribe(
      [&s, raw] { s.changed.Raise(DebugOptionsChange::OptionsChanged, raw, kNoName); });
  s.containers.push_back(std::move(r));
  // Raised after the insertion, so a listener that queries the registry already finds the
  // container.
  s.changed.Raise(DebugOptionsChange::ContainerAdded, raw, kNoName);
  return true;
}

bool DebugOptions::RemoveContainer(const OptionContainer* container) {
  DebugOptionsState& s = State();
  auto it = s.Find(container);
  if (it == s.containers.end()) return false;
  std::shared_ptr<OptionContainer> keep = it->container;  // alive for the notification
  // Erasing moves later entries down, replacing the container pointer before the subscriptions;
  // `keep` holds the old container through that too.
  s.containers.erase(it);
  s.changed.Raise(DebugOptionsChange::ContainerRemoved, keep.get(), kNoName);
  return true;
}

bool DebugOptions::HasContainer(const OptionContainer* container) {
  DebugOptionsState& s = State();
  return s.Find(container) != s.containers.end();
}

std::vector<std::shared_ptr<OptionContainer>> DebugOptions::Containers() {
  std::vector<std::shared_ptr<OptionContainer>> out;
  for (auto& r : State().containers) out.push_back(r.container);
  return out;
}

std::vector<std::string> DebugOptions::Categories() {
  std::vector<std::string> out;
  for (auto& r : State().containers) {
    for (DebugOption* o : r.container->options()) {
      if (std::find(out.begin(), out.end(), o->category()) == out.end()) out.push_back(o->category());
    }
  }
  return out;
}

std::vector<DebugOption*> DebugOptions::Rows(std::string_view category) {
  std::vector<DebugOption*> out;
  for (auto& r : State().containers) {
    for (DebugOption* o : r.container->options()) {
      if (o->category() == category) out.push_back(o);
    }
  }
  // The sort must be stable to keep the gathering order on ties: A, B, C with orders 1, 0, 1
  // become B, A, C.
  std::stable_sort(out.begin(), out.end(), [](DebugOption* a, DebugOption* b) { return a->sortOrder() < b->sortOrder(); });
  return out;
}

Event<DebugOptionsChange, OptionContainer*, const std::string&>& DebugOptions::Changed() { return State().changed; }

}  // namespace engine
