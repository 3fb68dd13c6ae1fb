/*
 * Owns the cores, moves the live roots forward on each frame or fixed step and carries out control
 * calls. Acquire takes a core from a reuse list or makes one and appends it to active_; Pass
 * advances it; a kill marks it and raises stale_; Compact later drops it from active_ and recycles
 * it. Because kills leave active_ alone, callbacks may kill tweens while a loop walks the list.
 * Nested tweens leave active_ and are reached through their sequence.
 */
#include "engine/tween/TweenManager.h"

#include <cmath>
#include <exception>
#include <string>

#include "engine/core/Log.h"
#include "engine/tween/SequenceCore.h"

namespace engine {

using detail::GotoMode;
using detail::SequenceCore;
using detail::TweenCore;

TweenManager* TweenManager::current_ = nullptr;
// Starts at 1 because 0 marks an idle core and an empty handle; being static, it does not repeat
// when a new manager is made.
std::uint64_t TweenManager::nextUid_ = 1;

TweenManager::TweenManager(Engine& engine) : engine_(engine) {
  current_ = this;
  updateHook_ = engine_.AddHook(Phase::TweenUpdate, [this] { Update(); });
  fixedHook_ = engine_.AddHook(Phase::FixedWaits, [this] { FixedUpdate(); });
}

TweenManager::~TweenManager() {
  // Handles read empty from here on, whatever the cores' callbacks do as they go.
  if (current_ == this) current_ = nullptr;
  // The hooks capture this, so they must go before the object does.
  engine_.RemoveHook(updateHook_);
  engine_.RemoveHook(fixedHook_);
  active_.clear();
  free_.clear();
  slots_.clear();
}

TweenManager& TweenManager::Get() {
  if (current_ && &current_->engine_ == Engine::currentOrNull()) return *current_;
  return Engine::current().Module<TweenManager>();
}

TweenCore* TweenManager::Acquire(std::size_t kind, std::unique_ptr<TweenCore> (*make)()) {
  if (kind >= free_.size()) free_.resize(kind + 1);
  TweenCore* core;
  if (!free_[kind].empty()) {
    core = free_[kind].back();
    free_[kind].pop_back();
  } else {
    std::unique_ptr<TweenCore> made = make();
    core = made.get();
    core->manager = this;
    core->kind = kind;
    core->slot = static_cast<std::uint32_t>(slots_.size());
    slots_.push_back(std::move(made));
  }
  // A fresh uid cuts off handles to the core's former tween; the slot stays the same.
  core->uid = nextUid_++;
  active_.push_back(core);
  return core;
}

void TweenManager::Reserve(int tweens, int sequences) {
  if (tweens < 0) tweens = 0;
  if (sequences < 0) sequences = 0;
  std::size_t total = static_cast<std::size_t>(tweens) + static_cast<std::size_t>(sequences);
  slots_.reserve(total);
  active_.reserve(total);
  std::size_t kind = detail::TweenKindOf<SequenceCore>();
  if (kind >= free_.size()) free_.resize(kind + 1);
  std::size_t liveSequences = 0;
  for (const auto& c : slots_) {
    // Counts idle sequences too, so a repeated call tops up: with 4 made, asking for 10 adds 6.
    if (c->kind == kind) ++liveSequences;
  }
  free_[kind].reserve(static_cast<std::size_t>(sequences));
  // Sequences are all of one kind, so they can be made ahead of time.
  for (std::size_t i = liveSequences; i < static_cast<std::size_t>(sequences); ++i) {
    auto made = std::make_unique<SequenceCore>();
    made->manager = this;
    made->kind = kind;
    made->slot = static_cast<std::uint32_t>(slots_.size());
    free_[kind].push_back(made.get());
    slots_.push_back(std::move(made));
  }
}

int TweenManager::ActiveCount() const {
  int n = 0;
  for (TweenCore* t : active_) {
    if (t && !t->killed) ++n;
  }
  return n;
}

// ---------------------------------------------------------------- killing

void TweenManager::KillCallbacks(TweenCore* t) {
  TweenCore* root = t->Root();
  t->Fire(t->onKill, root, root->version);
  if (t->isSequence) {
    for (auto& item : static_cast<SequenceCore*>(t)->items) {
      if (item.tween) KillCallbacks(item.tween);
    }
  }
}

void TweenManager::DoneCallbacks(TweenCore* t, bool completed) {
  if (t->isSequence) {
    for (auto& item : static_cast<SequenceCore*>(t)->items) {
      // A child that already completed has doneFired set, so this false does not reach its
      // callbacks.
      if (item.tween) DoneCallbacks(item.tween, false);
    }
  }
  t->FireDone(completed);
}

// Marks the whole tree before a callback runs; the new version stops a GotoElapsed still on the
// stack.
static void MarkKilled(TweenCore* t) {
  t->killed = true;
  ++t->version;
  if (t->isSequence) {
    for (auto& item : static_cast<SequenceCore*>(t)->items) {
      if (item.tween) MarkKilled(item.tween);
    }
  }
}

void TweenManager::KillNow(TweenCore* t, bool runOnKill, bool completed) {
  if (t->killed) return;
  MarkKilled(t);
  ++stale_;
  // Silent deaths skip onKill, yet WhenDone callbacks still hear false.
  if (runOnKill) KillCallbacks(t);
  DoneCallbacks(t, completed);
}

static bool IsNested(const TweenCore* t) {
  if (!t->parent) return false;
  Log::Warning("A tween inside a sequence is controlled through its sequence");
  return true;
}

bool TweenManager::Unusable(TweenCore* t) {
  if (!t || t->killed || IsNested(t)) return true;
  // A dead binding is acted on here, so a control call on such a tween ends it instead.
  if (t->BindingsDead()) {
    KillNow(t, false, false);
    return true;
  }
  return false;
}

void TweenManager::Kill(TweenCore* t, bool complete) {
  if (Unusable(t)) return;
  if (complete) {
    Complete(t);
    // With autoKill set, completing has already killed it. Endless loops come through Complete
    // unchanged and are killed with false.
    if (t->killed) return;
  }
  KillNow(t, true, t->complete);
}

void TweenManager::OnCompleted(TweenCore* t) {
  // A nested tween stays alive for its sequence, a root with autoKill dies after onComplete, and
  // another root stays for a later Restart.
  if (t->parent) {
    t->FireDone(true);
  } else if (t->autoKill) {
    KillNow(t, true, true);
  } else {
    t->FireDone(true);
  }
}

// ---------------------------------------------------------------- control

void TweenManager::Complete(TweenCore* t) {
  if (Unusable(t) || t->complete) return;
  if (std::isinf(t->FullDuration())) return;  // endless loops have no end to go to
  // Bumped before GotoElapsed notes it: a move already running stops, the new one does not.
  ++t->version;
  t->delayComplete = true;
  t->elapsedDelay = t->delay;
  t->GotoElapsed(t->FullDuration(), GotoMode::Complete);
}

void TweenManager::Play(TweenCore* t) {
  if (Unusable(t) || t->playing || t->complete) return;
  t->playing = true;
  // The first onPlay comes from GotoElapsed, so this one reports a resume.
  if (t->playedOnce) t->Fire(t->onPlay, t, t->version);
}

void TweenManager::Pause(TweenCore* t) {
  if (!t || t->killed || IsNested(t)) return;
  t->playing = false;
}

void TweenManager::Rewind(TweenCore* t, bool includeDelay) {
  if (Unusable(t)) return;
  bool away = t->applied && (t->cycle > 0 || t->position > 0.0 || t->complete);
  // onRewind fires only if something moved back, so a second Rewind in a row stays silent.
  bool moved = away || (includeDelay && t->elapsedDelay > 0.0);
  ++t->version;
  t->playing = false;
  if (includeDelay) {
    t->elapsedDelay = 0.0;
    t->delayComplete = t->delay <= 0.0;
  }
  if (away) {
    if (t->duration > 0.0) {
      t->GotoElapsed(0.0, GotoMode::Jump);
    } else {
      // GotoElapsed would mark a zero-length tween complete again, so it is reset by hand; applied
      // = false lets the next advance show it.
      t->cycle = 0;
      t->position = 0.0;
      t->applied = false;
    }
  }
  t->complete = false;
  if (moved && !t->killed) t->Fire(t->onRewind, t, t->version);
}

void TweenManager::Restart(TweenCore* t, bool includeDelay) {
  if (Unusable(t)) return;
  Rewind(t, includeDelay);
  // Play relies on Rewind having cleared playing and complete; it returns early otherwise.
  Play(t);
}

void TweenManager::Goto(TweenCore* t, double to, bool andPlay) {
  if (Unusable(t)) return;
  // Reaching the end runs Complete with its callbacks, and andPlay is not used.
  if (to >= t->FullDuration() - detail::kTimeEpsilon) {
    Complete(t);
    return;
  }
  ++t->version;
  t->delayComplete = true;
  t->elapsedDelay = t->delay;
  t->GotoElapsed(to, GotoMode::Jump);
  if (!t->killed) t->playing = andPlay;
}

bool TweenManager::Nest(SequenceCore* sequence, TweenCore* child, double at) {
  if (!sequence || !child || sequence->killed || child->killed) return false;
  if (sequence->startupDone || sequence->parent) {
    Log::Warning("A sequence cannot be changed once it has started or sits in another sequence");
    return false;
  }
  if (child == sequence || child->parent) {
    Log::Warning("This tween is already in a sequence");
    return false;
  }
  if (child->startupDone || child->playedOnce || child->elapsedDelay > 0.0) {
    Log::Warning("A tween that has started cannot be put in a sequence");
    return false;
  }
  if (child->speedBased) {
    Log::Warning("A speed-based tween in a sequence takes its speed as its duration");
    child->speedBased = false;
  }
  // Blanked rather than erased, since a loop may be walking active_ by index; the search starts at
  // the back, where recent tweens sit.
  for (std::size_t n = active_.size(); n-- > 0;) {
    if (active_[n] == child) {
      active_[n] = nullptr;
      ++stale_;
      break;
    }
  }
  child->parent = sequence;
  if (child->loops < 0) child->loops = 1;
  child->autoKill = false;
  child->playing = true;
  // The delay becomes part of the start: at 2 with delay 0.5 gives 2.5. It is cleared below so
  // that it is not waited for twice.
  double start = at + child->delay;
  child->delay = 0.0;
  child->elapsedDelay = 0.0;
  child->delayComplete = true;
  sequence->InsertTween(start, child);
  return true;
}

int TweenManager::ForEachRoot(const std::function<bool(TweenCore*)>& match,
                              const std::function<void(TweenCore*)>& action) {
  int count = 0;
  // A fixed count leaves out tweens made by action, and indices survive a reallocation of active_.
  const std::size_t n = active_.size();
  for (std::size_t i = 0; i < n; ++i) {
    TweenCore* t = active_[i];
    if (!t || t->killed || !match(t)) continue;
    ++count;
    action(t);
  }
  return count;
}

// ---------------------------------------------------------------- frames

void TweenManager::Update() { Pass(false); }

void TweenManager::FixedUpdate() { Pass(true); }

void TweenManager::Pass(bool fixedStep) {
  Compact();
  const TimeState& time = engine_.time();
  // In a fixed step both values are the same, so ignoreTimeScale matters in frame passes.
  const double scaled = fixedStep ? time.fixedDeltaTime : time.deltaTime;
  const double unscaled = fixedStep ? time.fixedDeltaTime : time.unscaledDeltaTime;
  // Tweens made while this pass runs wait for the next one.
  const std::size_t n = active_.size();
  for (std::size_t i = 0; i < n; ++i) {
    TweenCore* t = active_[i];
    if (!t || t->killed || (t->updateType == UpdateType::Fixed) != fixedStep) continue;
    if (t->isSequence ? t->BindingsDead() : t->OwnBindingDead()) {
      KillNow(t, false, false);
      continue;
    }
    if (!t->playing || t->complete) continue;
    double dt = (t->ignoreTimeScale ? unscaled : scaled) * t->timeScale;
    // Call already catches what callbacks throw; other exceptions end this tween and let the pass
    // go on.
    try {
      Advance(t, dt);
    } catch (const std::exception& e) {
      Log::Error(std::string("Tween stopped by an exception: ") + e.what());
      KillNow(t, false, false);
    } catch (...) {
      Log::Error("Tween stopped by an exception");
      KillNow(t, false, false);
    }
  }
  Compact();
}

void TweenManager::Advance(TweenCore* t, double dt) {
  if (!t->delayComplete) {
    t->elapsedDelay += dt;
    if (t->elapsedDelay + detail::kTimeEpsilon < t->delay) return;
    // Time past the delay carries over: delay 1, waited 0.9, dt 0.25 leaves 0.15 for the move.
    dt = t->elapsedDelay > t->delay ? t->elapsedDelay - t->delay : 0.0;
    t->elapsedDelay = t->delay;
    t->delayComplete = true;
  }
  t->GotoElapsed(t->Elapsed() + dt, GotoMode::Update);
}

void TweenManager::Compact() {
  if (stale_ == 0) return;
  std::size_t w = 0;
  for (std::size_t r = 0; r < active_.size(); ++r) {
    TweenCore* t = active_[r];
    if (!t) continue;
    if (t->killed) {
      Recycle(t);
      continue;
    }
    // Survivors keep their order, so tweens go on being updated in the order they were acquired.
    active_[w++] = t;
  }
  active_.resize(w);
  stale_ = 0;
}

void TweenManager::Recycle(TweenCore* t) {
  if (t->isSequence) {
    // Children first: they are not in active_, and the sequence's items are the way to reach them.
    for (auto& item : static_cast<SequenceCore*>(t)->items) {
      if (item.tween) Recycle(item.tween);
    }
  }
  t->Reset();
  t->uid = 0;
  free_[t->kind].push_back(t);
}

}  // namespace engine
