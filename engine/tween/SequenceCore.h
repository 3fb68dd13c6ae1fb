#pragma once

#include <functional>
#include <vector>

#include "engine/tween/TweenCore.h"

namespace engine::detail {

// A timeline of tweens and callbacks, kept in order of their start times (ties in the order
// they were added). Moving the playhead brings every item it passes up to date in that order,
// so one long frame finishes several steps and runs their callbacks in order.
class SequenceCore final : public TweenCore {
 public:
  struct Item {
    double start = 0.0;
    double end = 0.0;
    TweenCore* tween = nullptr;  // null for a callback
    std::function<void()> callback;
  };

  SequenceCore() : TweenCore(true) { ease = Ease::Linear; }

  std::vector<Item> items;
  double lastInsert = 0.0;   // where Join puts the next tween
  double renderedPos = 0.0;  // timeline position last shown (after the sequence's ease)
  bool atLoopStart = true;   // callbacks at the very start have not run yet

  void InsertTween(double at, TweenCore* tween);
  void InsertCallback(double at, std::function<void()> callback);
  // Moves everything later by `by` seconds, making room at the start.
  void Shift(double by);

  bool Show(double displayed, int loopIndex, GotoMode mode) override;
  void RestartLoop() override;
  bool BindingsDead() const override;
  void Reset() override;

 private:
  void Place(Item item);
  bool Render(double to, GotoMode mode);
};

}  // namespace engine::detail
