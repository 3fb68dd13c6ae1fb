/*
 * Installs the debug panel and then registers the game's and the framework's option containers,
 * each of which is created by its first Instance() call.
 */
#include "framework/debug/DebugPanelInitializer.h"

#include "engine/debug/DebugOptions.h"
#include "engine/ui/DebugPanel.h"
#include "framework/debug/FrameworkDebugOptions.h"
#include "framework/debug/GameDebugOptions.h"

namespace RuzaduVaved::Framework::Debug {

void DebugPanelInitializer::RunTimeInitialize() {
  engine::DebugPanel::Install();
  engine::DebugOptions::AddContainer(GameDebugOptions::Instance());
  engine::DebugOptions::AddContainer(FrameworkDebugOptions::Instance());
}

}  // namespace RuzaduVaved::Framework::Debug
