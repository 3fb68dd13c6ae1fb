#pragma once

#include <climits>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/di/SceneContext.h"

namespace RuzaduVaved::Framework {

// Before any other component of its scene wakes, prepares the scene's injection context and runs
// it: on the first start with the installer components of its own object first, so that the
// framework object is made; in a later scene (the framework object alive) it only runs a context
// that sits elsewhere in that scene.
class ZorvikFrameworkInjector : public engine::Behaviour {
 public:
  int ExecutionOrder() const override { return INT_MIN; }

  // The injection context of the injector's own scene (its automatic run switched off), or none.
  engine::SceneContext* Context();
  static void SetContextAutoRun(engine::SceneContext* context, bool isActive);
  // Two or more contexts in the scene: a warning, and every one of them switched off.
  void ValidateScene();

 protected:
  void Awake() override;

 private:
  engine::Ref<engine::SceneContext> _context;
};

}  // namespace RuzaduVaved::Framework
