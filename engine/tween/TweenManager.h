#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/tween/TweenCore.h"

namespace engine {

namespace detail {
class SequenceCore;
}

// Per-engine tween state: every live tween, their reuse lists and the frame hooks that advance
// them (normal tweens in Phase::TweenUpdate, fixed-step ones in Phase::FixedWaits). Game code
// goes through the Tweens functions and handles; this is their back end.
class TweenManager final : public EngineModule {
 public:
  explicit TweenManager(Engine& engine);
  ~TweenManager() override;
  TweenManager(const TweenManager&) = delete;
  TweenManager& operator=(const TweenManager&) = delete;

  // The running engine's manager, made on first use.
  static TweenManager& Get();
  // The manager of the running engine if it has one.
  static TweenManager* Current() { return current_; }

  // A fresh root tween of kind Core, playing, first advanced by the next tween update.
  template <class Core>
  Core* Create() {
    return static_cast<Core*>(Acquire(detail::TweenKindOf<Core>(), [] {
      return std::unique_ptr<detail::TweenCore>(std::make_unique<Core>());
    }));
  }

  // The live core a handle names, or null once it is killed or its target is gone.
  detail::TweenCore* Resolve(std::uint32_t slot, std::uint64_t uid) const {
    if (uid == 0 || slot >= slots_.size()) return nullptr;
    detail::TweenCore* c = slots_[slot].get();
    if (c->uid != uid || c->killed || c->OwnBindingDead()) return nullptr;
    return c;
  }

  // Control of root tweens.
  void Kill(detail::TweenCore* t, bool complete);
  void Complete(detail::TweenCore* t);
  void Play(detail::TweenCore* t);
  void Pause(detail::TweenCore* t);
  void Rewind(detail::TweenCore* t, bool includeDelay);
  void Restart(detail::TweenCore* t, bool includeDelay);
  void Goto(detail::TweenCore* t, double to, bool andPlay);

  // Kills without any callback but the completion hooks, as when its target is destroyed.
  void KillSilently(detail::TweenCore* t) { KillNow(t->Root(), false, false); }

  // Moves a root tween into a sequence; false (with a warning) when it cannot go there.
  bool Nest(detail::SequenceCore* sequence, detail::TweenCore* child, double at);

  // Operations on every root tween that matches; each returns how many it touched.
  int ForEachRoot(const std::function<bool(detail::TweenCore*)>& match,
                  const std::function<void(detail::TweenCore*)>& action);

  void Reserve(int tweens, int sequences);
  int ActiveCount() const;

  // Called by a core that just reached its end.
  void OnCompleted(detail::TweenCore* t);

 private:
  // Null, killed or nested (with a warning), or bound to a destroyed object (then killed silently).
  bool Unusable(detail::TweenCore* t);
  detail::TweenCore* Acquire(std::size_t kind, std::unique_ptr<detail::TweenCore> (*make)());
  void KillNow(detail::TweenCore* t, bool runOnKill, bool completed);
  void KillCallbacks(detail::TweenCore* t);
  void DoneCallbacks(detail::TweenCore* t, bool completed);
  void Update();
  void FixedUpdate();
  void Pass(bool fixedStep);
  void Advance(detail::TweenCore* t, double dt);
  void Compact();
  void Recycle(detail::TweenCore* t);

  Engine& engine_;
  Engine::HookId updateHook_ = 0;
  Engine::HookId fixedHook_ = 0;
  std::vector<std::unique_ptr<detail::TweenCore>> slots_;
  std::vector<std::vector<detail::TweenCore*>> free_;
  std::vector<detail::TweenCore*> active_;  // roots; null where one went into a sequence
  std::size_t stale_ = 0;                  // killed or null entries of active_

  static TweenManager* current_;
  static std::uint64_t nextUid_;
};

}  // namespace engine
