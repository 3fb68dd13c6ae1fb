#pragma once

// Everything of engine/async for game code.

#include "engine/async/AsyncOperationAwaiter.h"
#include "engine/async/CancellationSource.h"
#include "engine/async/CancellationToken.h"
#include "engine/async/Combinators.h"
#include "engine/async/CompletionSource.h"
#include "engine/async/DelayType.h"
#include "engine/async/DestroyToken.h"
#include "engine/async/OperationCanceledException.h"
#include "engine/async/Progress.h"
#include "engine/async/Run.h"
#include "engine/async/StartSequence.h"
#include "engine/async/Task.h"
#include "engine/async/TaskHandle.h"
#include "engine/async/TimeoutException.h"
#include "engine/async/WaitForCallback.h"
#include "engine/async/Waits.h"
