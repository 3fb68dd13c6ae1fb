/*
 * Passes the request on to the task scheduler, which supplies the token.
 */
#include "engine/async/DestroyToken.h"

#include "engine/async/TaskScheduler.h"

namespace engine {

CancellationToken DestroyToken(Object* object) { return TaskScheduler::Get().DestroyToken(object); }

}  // namespace engine
