#pragma once

#include "engine/async/Task.h"
#include "engine/async/TaskHandle.h"

namespace engine {

class Component;

// Timed sequences: tasks that a component runs on its object, as in
// `StartSequence(this, FlashRoutine())`. The first step runs within this call; the sequence
// resumes on the frame loop with the same waits as any task, and ends silently when the
// owner's object is deactivated or the owner destroyed (seen at its next resume point, and at
// the end of every frame); disabling the owner does not end it. Starting one on an inactive object is refused with a log line and
// gives an empty handle.
TaskHandle StartSequence(Component* owner, Task<> routine);
// Ends one sequence silently (an empty or ended handle is harmless).
void StopSequence(const TaskHandle& handle);
// Ends every sequence that `owner` started.
void StopAllSequences(Component* owner);

}  // namespace engine
