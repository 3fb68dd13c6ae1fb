/*
 * Keeps a list of registered toggles and switches the others off when one goes on. Switching runs
 * through each toggle's own setter, which calls back into AnyTogglesOn() and allowSwitchOff() to
 * decide whether it may go off. Registration order decides which toggle counts as first.
 */
#include "engine/ui/ToggleGroup.h"

#include <algorithm>

#include "engine/ui/Toggle.h"

namespace engine {

// Returns a separate list, so callbacks that register or unregister toggles do not disturb a loop
// over it. Expired references are skipped.
std::vector<Toggle*> ToggleGroup::Live() const {
  std::vector<Toggle*> out;
  for (const auto& t : run_->toggles_) {
    if (Toggle* p = t.get()) out.push_back(p);
  }
  return out;
}

void ToggleGroup::RegisterToggle(Toggle* toggle) {
  if (!toggle) return;
  // Drops expired references first; a toggle already listed keeps its place.
  std::erase_if(run_->toggles_, [](const Ref<Toggle>& t) { return !t; });
  for (const auto& t : run_->toggles_) {
    if (t.get() == toggle) return;
  }
  run_->toggles_.emplace_back(toggle);
}

void ToggleGroup::UnregisterToggle(Toggle* toggle) {
  std::erase_if(run_->toggles_, [toggle](const Ref<Toggle>& t) { return !t || t.get() == toggle; });
}

void ToggleGroup::NotifyToggleOn(Toggle* toggle, bool sendCallback) {
  for (Toggle* t : Live()) {
    if (t == toggle) continue;
    if (sendCallback) {
      t->SetIsOn(false);
    } else {
      t->SetIsOnWithoutNotify(false);
    }
  }
}

bool ToggleGroup::AnyTogglesOn() const {
  for (Toggle* t : Live()) {
    if (t->isOn()) return true;
  }
  return false;
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
  std::vector<Toggle*> out;
  for (Toggle* t : Live()) {
    if (t->isOn()) out.push_back(t);
  }
  return out;
}

Toggle* ToggleGroup::GetFirstActiveToggle() const {
  auto active = ActiveToggles();
  return active.empty() ? nullptr : active.front();
}

void ToggleGroup::SetAllTogglesOff(bool sendCallback) {
  bool old = allowSwitchOff_;
  // Without this, the last lit toggle would find no other on and switch itself back. The earlier
  // setting returns after the loop.
  allowSwitchOff_ = true;
  for (Toggle* t : Live()) {
    if (sendCallback) {
      t->SetIsOn(false);
    } else {
      t->SetIsOnWithoutNotify(false);
    }
  }
  allowSwitchOff_ = old;
}

void ToggleGroup::EnsureValidState() {
  auto live = Live();
  if (!allowSwitchOff_ && !AnyTogglesOn() && !live.empty()) {
    live.front()->SetIsOn(true);
    NotifyToggleOn(live.front());
  }
  // More than one on: keep the first.
  auto active = ActiveToggles();
  if (active.size() > 1) {
    // The first stays on, so the others may go off; this correction raises no events.
    for (std::size_t i = 1; i < active.size(); ++i) active[i]->SetIsOnWithoutNotify(false);
  }
}

}  // namespace engine
