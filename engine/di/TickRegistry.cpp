#include "engine/di/TickRegistry.h"

#include <algorithm>

#include "engine/di/DiContainer.h"

namespace engine::di_detail {

namespace {
// Container ticks come right after the components' own calls of the same kind.
constexpr int kTickOrder = -100;
}  // namespace

TickRegistry::TickRegistry(Engine& engine) : engine_(engine) {
  hooks_.push_back(engine_.AddHook(Phase::TaskResume, [this] { Run([](DiContainer* c) { c->Tick(); }); }, kTickOrder));
  hooks_.push_back(
      engine_.AddHook(Phase::LateUpdateEnd, [this] { Run([](DiContainer* c) { c->LateTick(); }); }, kTickOrder));
  hooks_.push_back(
      engine_.AddHook(Phase::FixedPhysics, [this] { Run([](DiContainer* c) { c->FixedTick(); }); }, kTickOrder));
}

TickRegistry::~TickRegistry() {
  for (DiContainer* c : containers_) c->ticks_ = nullptr;
  for (Engine::HookId id : hooks_) engine_.RemoveHook(id);
}

void TickRegistry::Add(DiContainer* container) {
  if (std::find(containers_.begin(), containers_.end(), container) == containers_.end()) {
    containers_.push_back(container);
  }
}

void TickRegistry::Remove(DiContainer* container) { std::erase(containers_, container); }

template <class Fn>
void TickRegistry::Run(Fn fn) {
  if (containers_.empty()) return;
  // A tick may end a container (or start one); only those still registered are called.
  std::vector<DiContainer*> snapshot = containers_;
  for (DiContainer* c : snapshot) {
    if (std::find(containers_.begin(), containers_.end(), c) != containers_.end()) fn(c);
  }
}

}  // namespace engine::di_detail
