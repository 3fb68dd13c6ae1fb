/*
 * Turns each frame's touches into finger records and raises the gesture events from them. A record
 * moves from active_ to inactive_ when its finger has lifted, then to free_ once the tap threshold
 * has passed, unless a nearby touch takes it up again. records_ owns them all and never shrinks,
 * so the raw pointers in the other lists stay valid as long as the system lives. Update() settles
 * all state first and raises events afterwards.
 */
#include "engine/gestures/GestureSystem.h"

#include <algorithm>

#include "engine/input/Input.h"

namespace engine {

namespace {
bool Lifted(TouchPhase p) { return p == TouchPhase::Ended || p == TouchPhase::Canceled; }
}  // namespace

GestureSystem::GestureSystem(Engine& engine) : engine_(engine) {
  hook_ = engine_.AddHook(Phase::Input, [this] { Update(); }, kHookOrder);
}

// The hook's lambda captures this, so it must not outlive the system.
GestureSystem::~GestureSystem() { engine_.RemoveHook(hook_); }

GestureSystem& GestureSystem::Get() { return Engine::current().Module<GestureSystem>(); }

Finger* GestureSystem::FindActive(int index) const {
  for (Finger* f : active_) {
    if (f->index_ == index) return f;
  }
  return nullptr;
}

bool GestureSystem::Ignored(int id) const { return std::find(ignored_.begin(), ignored_.end(), id) != ignored_.end(); }

void GestureSystem::DropAll() {
  for (Finger* f : active_) free_.push_back(f);
  for (Finger* f : inactive_) free_.push_back(f);
  // With set_ and up_ both false, a selectable still pointing at one of these records reports no
  // selecting finger.
  for (Finger* f : free_) f->set_ = f->up_ = f->down_ = f->tap_ = f->swipe_ = false;  // nothing holds on to them
  active_.clear();
  inactive_.clear();
}

// A lifted finger near the new touch continues its tap count; otherwise a fresh record.
Finger* GestureSystem::TakeRecord(Vector2 position) {
  const float scale = Gestures::scalingFactor();
  for (auto it = inactive_.begin(); it != inactive_.end(); ++it) {
    // Compared in scaled pixels: at 320 dpi with the default reference of 160 the scale is 0.5, so
    // 80 pixels apart counts as 40 and is within the default threshold of 50.
    if (((*it)->screen_ - position).magnitude() * scale < swipeThreshold) {
      Finger* f = *it;
      inactive_.erase(it);
      return f;
    }
  }
  Finger* f;
  if (!free_.empty()) {
    f = free_.back();
    free_.pop_back();
  } else {
    records_.push_back(std::make_unique<Finger>());
    f = records_.back().get();
  }
  // Reset only on this path; a record taken from inactive_ keeps its count so that Lift() can add
  // to it.
  f->tapCount_ = 0;
  return f;
}

void GestureSystem::Update() {
  const double now = engine_.time().unscaledTime;
  const float dt = engine_.time().unscaledDeltaTime;
  const auto& touches = Input::touches();

  if (!enabled) {
    DropAll();
    for (const Touch& t : touches) {
      if (Lifted(t.phase)) {
        std::erase(ignored_, t.fingerId);
      } else if (!Ignored(t.fingerId)) {
        // Noted while off, so that after switching on Track() skips the rest of this touch instead
        // of reporting a finger down halfway through it.
        ignored_.push_back(t.fingerId);
      }
    }
    return;
  }

  // Last frame's lifted fingers wait for a follow-up tap; the others start a new frame.
  std::erase_if(active_, [this](Finger* f) {
    if (!f->up_) return false;
    f->up_ = f->tap_ = f->swipe_ = false;
    inactive_.push_back(f);
    return true;
  });
  for (Finger* f : active_) {
    // Must run before Track() overwrites screen_, or the movement since the last frame would be
    // lost.
    f->last_ = f->screen_;
    f->down_ = false;
  }
  expired_.clear();
  std::erase_if(inactive_, [&](Finger* f) {
    // Expiry runs before Track(), so a new touch can't continue a record that is too old. With a
    // threshold of 0.2, a finger lifted at 1.00 still waits at 1.15 and expires at 1.25.
    if (now - f->upTime_ <= tapThreshold) return false;
    f->expired_ = true;
    expired_.push_back(f);
    return true;
  });

  Track(touches, now, dt);

  olds_.clear();
  for (Finger* f : active_) {
    if (f->up_ || f->down_ || f->old_ || f->age_ <= tapThreshold) continue;
    // Stays set for the rest of the touch, so the old event comes once per touch.
    f->old_ = true;
    olds_.push_back(f);
  }

  // Handlers may switch the layer off or subscribe others; they see this frame's records.
  scratch_ = active_;
  for (Finger* f : scratch_) {
    if (f->down_) fingerDown.Raise(f);
  }
  for (Finger* f : scratch_) {
    if (f->set_) fingerUpdate.Raise(f);
  }
  for (Finger* f : scratch_) {
    if (!f->up_) continue;
    if (f->tap_) fingerTap.Raise(f);
    if (f->swipe_) fingerSwipe.Raise(f);
    fingerUp.Raise(f);
  }
  for (Finger* f : olds_) fingerOld.Raise(f);
  for (Finger* f : expired_) fingerExpired.Raise(f);
  // Freed only after the handlers have run, so they read the record before it can be reused.
  Retire(expired_);
  if (!scratch_.empty()) gesture.Raise(scratch_);
}

void GestureSystem::Retire(std::vector<Finger*>& expired) {
  for (Finger* f : expired) free_.push_back(f);
  expired.clear();
}

void GestureSystem::Track(const std::vector<Touch>& touches, double now, float dt) {
  for (Finger* f : active_) f->set_ = false;  // set again below while its touch is there

  for (const Touch& t : touches) {
    if (Ignored(t.fingerId)) {
      if (Lifted(t.phase)) std::erase(ignored_, t.fingerId);
      continue;
    }
    Finger* f = FindActive(t.fingerId);
    if (!f) {
      // A touch already on the screen when the layer was made goes down now; one that lifts
      // as it is first seen was never followed.
      if (Lifted(t.phase)) continue;
      f = TakeRecord(t.position);
      f->index_ = t.fingerId;
      // A new uid even when the record continues a tap count, so whoever kept the earlier uid can
      // tell the touches apart.
      f->uid_ = nextUid_++;
      f->start_ = f->last_ = f->screen_ = t.position;
      f->age_ = 0.0f;
      f->set_ = f->down_ = true;
      f->up_ = f->tap_ = f->swipe_ = f->old_ = f->expired_ = false;
      f->startedOverUi_ = Gestures::IsOverUi(t.position);
      active_.push_back(f);
      continue;
    }
    f->screen_ = t.position;
    // Age starts at 0 on the frame the finger goes down and grows from the next frame on.
    f->age_ += dt;
    if (Lifted(t.phase)) {
      Lift(f, now, t.phase == TouchPhase::Canceled);
    } else {
      f->set_ = true;
    }
  }
  for (Finger* f : active_) {
    if (!f->set_ && !f->up_) Lift(f, now, true);  // its touch is gone without an end
  }
}

void GestureSystem::Lift(Finger* f, double now, bool cancelled) {
  f->set_ = false;
  f->up_ = true;
  f->upTime_ = now;
  if (cancelled) {
    // A cancelled touch is neither tap nor swipe, and it breaks a running tap count.
    f->tapCount_ = 0;
    return;
  }
  const float moved = f->swipeScaledDelta().magnitude();
  // With the defaults, 30 scaled pixels in 0.15 s is a tap, 60 in 0.3 s a swipe, and 30 in 0.4 s
  // neither. Testing old_ as well keeps a finger already reported as old from becoming a tap if
  // the threshold is raised meanwhile.
  f->tap_ = !f->old_ && f->age_ <= tapThreshold && moved < swipeThreshold;
  f->swipe_ = f->age_ <= swipeTimeLimit && moved >= swipeThreshold;
  f->tapCount_ = f->tap_ ? f->tapCount_ + 1 : 0;
}

}  // namespace engine
