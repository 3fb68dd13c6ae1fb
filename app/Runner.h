#pragma once

#include <cstdint>

#include "app/CommandLine.h"

namespace app {

// Runs the game with the given options until a stop condition or a quit; returns the exit code.
int Run(const Options& options);

// Asks a running game to quit at the end of its frame (from a signal handler too).
void RequestStop();

}  // namespace app
