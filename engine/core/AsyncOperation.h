#pragma once

#include "engine/core/Event.h"

namespace engine {

// Progress of a scene load or unload. Completed is raised once, when it is done.
class AsyncOperation {
 public:
  float progress() const { return progress_; }
  bool isDone() const { return done_; }
  bool failed() const { return failed_; }
  // While false, a load waits at 0.9 instead of activating its scene.
  bool allowSceneActivation = true;
  Event<AsyncOperation&> completed;

  void SetProgress(float p) { progress_ = p; }
  void Finish(bool failed) {
    if (done_) return;
    progress_ = 1.0f;
    done_ = true;
    failed_ = failed;
    completed.Raise(*this);
  }

 private:
  float progress_ = 0.0f;
  bool done_ = false;
  bool failed_ = false;
};

}  // namespace engine
