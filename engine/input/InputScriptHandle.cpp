/*
 * Asks a script run through a weak pointer whether it still plays, and stops it on request.
 */
#include "engine/input/InputScriptHandle.h"

#include "engine/input/InputScriptRun.h"
#include "engine/input/InputSystem.h"

namespace engine {

bool InputScriptHandle::playing() const {
  auto run = run_.lock();
  return run && !run->done();
}

void InputScriptHandle::Stop() {
  if (auto run = run_.lock(); run && !run->done()) run->Stop(InputSystem::Get());
}

}  // namespace engine
