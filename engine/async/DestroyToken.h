#pragma once

#include "engine/async/CancellationToken.h"

namespace engine {

class Object;

// A token canceled the moment `object` is destroyed (already canceled for a null or dead
// object; every call for one object gives the same token). Unlike the silent ending of a task
// whose owner goes, a wait given this token ends with OperationCanceledException, so the
// task's catch blocks and clean-up run, even when the task belongs to that object: at the
// next task resume point or, at the latest, before the object's memory is freed.
CancellationToken DestroyToken(Object* object);

}  // namespace engine
