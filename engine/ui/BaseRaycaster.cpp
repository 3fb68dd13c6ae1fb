/*
 * Registers a raycaster with the UI module when enabled and removes it when disabled.
 */
#include "engine/ui/BaseRaycaster.h"

#include "engine/ui/UiModule.h"

namespace engine {

void BaseRaycaster::OnEnable() { UiModule::Get().AddRaycaster(this); }
void BaseRaycaster::OnDisable() { UiModule::Get().RemoveRaycaster(this); }

}  // namespace engine
