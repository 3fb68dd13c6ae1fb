/*
 * Passes start-up, the frame tick and pause changes on to the client's application object; a pause
 * suspends it and the end of the pause activates it.
 */
#include "services/parlen/ParlenHandler.h"

#include "engine/backend/Application.h"

namespace RuzaduVaved::Framework::Backend {

void ParlenHandler::Init() { ::Parlen::Application::Initialize(); }

void ParlenHandler::Tick() { ::Parlen::Application::Update(); }

void ParlenHandler::OnApplicationPaused(bool paused) {
  if (paused) {
    ::Parlen::Application::Suspend();
  } else {
    ::Parlen::Application::Activate();
  }
}

}  // namespace RuzaduVaved::Framework::Backend
